/*
 * Sets normal speed and goes straight to the configured scene. A name that is empty or has no
 * scene file leaves the current scene running.
 */
#include "game/menus/skip_button.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/scene_navigation.hpp"

namespace game {

void SkipButton::LoadScene() {
    world().setTimeScale(1);
    loadSceneIfBuilt(*this, StageName);
}

namespace {
const auto reg = engine::registerComponent<SkipButton>("SkipButton")
                     .field<&SkipButton::StageName>("StageName")
                     .op<&SkipButton::LoadScene>("LoadScene");
}

}  // namespace game
