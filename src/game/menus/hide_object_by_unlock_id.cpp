/*
 * Reads the unlock progress once and switches the object off when the rule of its Type matches; it
 * never switches one on. Without a GameManager the object stays as it was.
 */
#include "game/menus/hide_object_by_unlock_id.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void HideObjectByUnlockID::awake() {
    GameManager* gm = findGameManager(*this);
    if (!gm) return;
    unlockID = gm->unlockID;
    // With HideCondition 3, Type 0 hides at 3 and below, Type 1 at 3 and above.
    if ((Type == 0 && unlockID <= HideCondition) || (Type == 1 && unlockID >= HideCondition)) {
        gameObject().setActive(false);
    }
}

namespace {
const auto reg = engine::registerComponent<HideObjectByUnlockID>("HideObjectByUnlockID")
                     .field<&HideObjectByUnlockID::Type>("Type")
                     .field<&HideObjectByUnlockID::HideCondition>("HideCondition");
}

}  // namespace game
