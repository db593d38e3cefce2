/*
 * Polls the input every frame and turns a back key press or a loss of focus into one action chosen
 * by Type. focusLost only filters and then calls backKey, so both ways of pausing a stage obey the
 * same conditions. The exit panel stops the game through the world's time scale, and
 * CloseExitGameUI sets it running again.
 */
#include "game/menus/esc_key_controller.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/app_services.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/player/player_controller.hpp"

namespace game {

void EscKeyController::update() {
    if (engine::Input::focusLostThisFrame()) focusLost();
    if (engine::Input::backKeyDown()) backKey();
}

void EscKeyController::focusLost() {
    // Without the Type test, merely losing focus would load a scene or open the exit panel on the
    // other screens, since backKey acts on Type alone.
    if (Type != 0 || world().time().timeScale == 0) return;
    backKey();
}

void EscKeyController::backKey() {
    switch (Type) {
        case 2:
            if (engine::GameObject* panel = ExitGameUI.get()) panel->setActive(true);
            else reportMenuFault(*this, "the reference \"ExitGameUI\" is missing");
            world().setTimeScale(0);
            break;
        case 1:
            loadSceneIfBuilt(*this, SceneName);
            break;
        case 0: {
            engine::GameObject* root = Player_root.get();
            PlayerController* player = root ? root->getComponent<PlayerController>() : nullptr;
            if (!player) return reportMenuFault(*this, "the reference \"Player_root\" with a PlayerController is missing");
            // When one of these conditions fails, the press is dropped silently: that is normal
            // play, unlike the missing reference above, which is reported.
            if (!player->isClear && !player->isDead && player->GameStart) player->Pause();
            break;
        }
        // An unknown Type leaves the back key without effect and reports nothing.
        default:
            break;
    }
}

void EscKeyController::CloseExitGameUI() {
    if (engine::GameObject* panel = ExitGameUI.get()) panel->setActive(false);
    else reportMenuFault(*this, "the reference \"ExitGameUI\" is missing");
    // Runs even when the panel is missing, so the game cannot stay stopped at 0. The scale becomes
    // 1 whatever it was before the panel opened.
    world().setTimeScale(1);
}

void EscKeyController::ExitGame() { engine::requestQuit(); }

namespace {
const auto reg = engine::registerComponent<EscKeyController>("EscKeyController")
                     .field<&EscKeyController::ExitGameUI>("ExitGameUI")
                     .field<&EscKeyController::Type>("Type")
                     .field<&EscKeyController::SceneName>("SceneName")
                     .field<&EscKeyController::Player_root>("Player_root")
                     .op<&EscKeyController::CloseExitGameUI>("CloseExitGameUI")
                     .op<&EscKeyController::ExitGame>("ExitGame");
}

}  // namespace game
