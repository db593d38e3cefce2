/*
 * Two handlers hand TargetObject to StageFurniture::setShown() and differ only in the state they
 * ask for; the component keeps no record of earlier calls, so they may come in any order or
 * repeatedly.
 */
#include "game/stage/click_set_active.hpp"

#include "engine/core/registry.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void ClickSetActive::ClickSetActiveTrue() {
    StageFurniture::setShown(*this, TargetObject, true, "TargetObject", "ClickSetActiveTrue");
}

void ClickSetActive::ClickSetActiveFalse() {
    StageFurniture::setShown(*this, TargetObject, false, "TargetObject", "ClickSetActiveFalse");
}

static const auto reg = engine::registerComponent<ClickSetActive>("ClickSetActive")
                            .field<&ClickSetActive::TargetObject>("TargetObject")
                            .op<&ClickSetActive::ClickSetActiveTrue>("ClickSetActiveTrue")
                            .op<&ClickSetActive::ClickSetActiveFalse>("ClickSetActiveFalse");

}  // namespace game
