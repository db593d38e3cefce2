/*
 * Takes the player from a finished stage to the following one. On creation the stage number is
 * copied from the player and turned into a target name; a press checks that target and only then
 * arms the fade, which the per-frame step runs down until the scene loads.
 */
#include "game/menus/next_button.hpp"

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/menus/stage_exit_setup.hpp"
#include "game/menus/stage_missing_message.hpp"

namespace game {

void NextButton::awake() {
    // Must come first: it fills StageID, from which the target is worked out.
    setUpStageExitButton(*this, StageName, StageID, FadeOutObject, FadeOutOBjectAnimator);
    target_ = targetScene();
}

std::string NextButton::targetScene() const { return sceneAfterStage(StageID); }

void NextButton::update() { fadeThenLoad(*this, timer, isPressed, FadeOutOBjectAnimator, target_); }

void NextButton::LoadScene() {
    // Worked out again because StageID is a public field and may have changed since creation.
    target_ = targetScene();
    if (!engine::World::sceneExists(target_)) {
        engine::logInfo("the next scene \"" + target_ + "\" is not built yet");
        StageMissingMessage::show(world());
        return;
    }
    world().setTimeScale(1);
    isPressed = true;
}

namespace {
const auto reg = engine::registerComponent<NextButton>("NextButton")
                     .field<&NextButton::timer>("timer")
                     .field<&NextButton::isPressed>("isPressed")
                     .field<&NextButton::FadeOutObject>("FadeOutObject")
                     .field<&NextButton::FadeOutOBjectAnimator>("FadeOutOBjectAnimator")
                     .field<&NextButton::StageName>("StageName")
                     .field<&NextButton::StageID>("StageID")
                     .op<&NextButton::LoadScene>("LoadScene");
}

}  // namespace game
