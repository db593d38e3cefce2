/*
 * Brings the player from a stage back to the stage select. Creation copies the stage data and
 * finds the fade-out object, a press arms the fade, and the per-frame step counts it down and
 * loads.
 */
#include "game/menus/select_stage_button.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/menus/stage_exit_setup.hpp"

namespace game {
namespace {
// Kept as one string because fadeThenLoad takes a std::string reference and is called every frame.
const std::string kTarget = "SelectStage";
}

void SelectStageButton::awake() { setUpStageExitButton(*this, StageName, StageID, FadeOutObject, FadeOutOBjectAnimator); }

void SelectStageButton::update() { fadeThenLoad(*this, timer, isPressed, FadeOutOBjectAnimator, kTarget); }

void SelectStageButton::LoadScene() {
    // The fade runs on scaled time, so it would stand still in a paused game.
    world().setTimeScale(1);
    isPressed = true;
}

namespace {
const auto reg = engine::registerComponent<SelectStageButton>("SelectStageButton")
                     .field<&SelectStageButton::timer>("timer")
                     .field<&SelectStageButton::isPressed>("isPressed")
                     .field<&SelectStageButton::FadeOutObject>("FadeOutObject")
                     .field<&SelectStageButton::FadeOutOBjectAnimator>("FadeOutOBjectAnimator")
                     .field<&SelectStageButton::StageName>("StageName")
                     .field<&SelectStageButton::StageID>("StageID")
                     .op<&SelectStageButton::LoadScene>("LoadScene");
}

}  // namespace game
