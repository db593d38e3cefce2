/*
 * Does two independent checks on each entry: showing the target for the player, then cleaning up
 * after a lost target.
 */
#include "game/stage/trigger_set_active.hpp"

#include "engine/core/registry.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void TriggerSetActive::onTriggerEnter(engine::Collider2D& other) {
    if (StageFurniture::isPlayer(other) && StageFurniture::isHidden(ActiveObject)) {
        StageFurniture::setShown(*this, ActiveObject, true, "ActiveObject", "onTriggerEnter");
    }
    // Tested only on entry, so the trigger stays until something comes in.
    if (!StageFurniture::exists(ActiveObject)) StageFurniture::removeSelf(*this);
}

static const auto reg = engine::registerComponent<TriggerSetActive>("TriggerSetActive")
                            .field<&TriggerSetActive::ActiveObject>("ActiveObject");

}  // namespace game
