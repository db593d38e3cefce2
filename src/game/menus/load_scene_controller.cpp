/*
 * Ends the pause before asking for the scene, so a button pressed in a stopped game still leads
 * on. An empty or unbuilt name loads nothing and is reported by loadSceneIfBuilt.
 */
#include "game/menus/load_scene_controller.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/scene_navigation.hpp"

namespace game {

void LoadSceneController::LoadScene() {
    world().setTimeScale(1);
    loadSceneIfBuilt(*this, LoadSceneName);
}

namespace {
const auto reg = engine::registerComponent<LoadSceneController>("LoadSceneController")
                     .field<&LoadSceneController::LoadSceneName>("LoadSceneName")
                     .op<&LoadSceneController::LoadScene>("LoadScene");
}

}  // namespace game
