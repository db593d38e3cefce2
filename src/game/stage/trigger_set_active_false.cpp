/*
 * Narrows trigger entries to those of the player while the target is shown, then leaves the hiding
 * to StageFurniture::setShown.
 */
#include "game/stage/trigger_set_active_false.hpp"

#include "engine/core/registry.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

// Walking in again while the object is hidden changes nothing.
void TriggerSetActiveFalse::onTriggerEnter(engine::Collider2D& other) {
    if (StageFurniture::isPlayer(other) && StageFurniture::isShown(ActiveObject)) {
        StageFurniture::setShown(*this, ActiveObject, false, "ActiveObject", "onTriggerEnter");
    }
}

static const auto reg = engine::registerComponent<TriggerSetActiveFalse>("TriggerSetActiveFalse")
                            .field<&TriggerSetActiveFalse::ActiveObject>("ActiveObject");

}  // namespace game
