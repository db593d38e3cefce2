/*
 * Fills in what a stage-leaving button needs before its first press: stage data from the player
 * object, then the fade-out references. The two lookups are independent, so a missing player is
 * reported and the fade is still set up.
 */
#include "game/menus/stage_exit_setup.hpp"

#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/player/player_controller.hpp"

namespace game {

void setUpStageExitButton(const engine::Component& button, std::string& stageName, std::int32_t& stageID,
                          engine::ObjectRef& fadeOutObject, engine::ComponentRef<engine::Animator>& fadeOutAnimator) {
    engine::GameObject* root = button.world().find("Player_root");
    if (const PlayerController* player = root ? root->getComponent<PlayerController>() : nullptr) {
        stageName = player->StageName;
        stageID = player->StageID;
    } else {
        // The caller's stage name and number stay as they were.
        reportMenuFault(button, "no active object named \"Player_root\" with a PlayerController");
    }
    findFadeOut(button, fadeOutObject, fadeOutAnimator);
}

}  // namespace game
