/*
 * Narrows trigger exits to those of the player while the target is shown, then leaves the hiding
 * to StageFurniture::setShown.
 */
#include "game/stage/trigger_exit_set_active_false.hpp"

#include "engine/core/registry.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void TriggerExitSetActiveFalse::onTriggerExit(engine::Collider2D& other) {
    // With the object already hidden, an exit makes no setShown call.
    if (StageFurniture::isPlayer(other) && StageFurniture::isShown(ActiveObject)) {
        StageFurniture::setShown(*this, ActiveObject, false, "ActiveObject", "onTriggerExit");
    }
}

static const auto reg = engine::registerComponent<TriggerExitSetActiveFalse>("TriggerExitSetActiveFalse")
                            .field<&TriggerExitSetActiveFalse::ActiveObject>("ActiveObject");

}  // namespace game
