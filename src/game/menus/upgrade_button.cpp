/*
 * Leaves for the upgrade page after a fade: LoadScene sets isPressed, and update passes it with
 * the timer to fadeThenLoad every frame. awake first runs the shared stage exit setup on the stage
 * fields and the fade references.
 */
#include "game/menus/upgrade_button.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/menus/stage_exit_setup.hpp"

namespace game {
namespace {
// Not a registered field, unlike LoadSceneName in UIController, so the target can be changed only
// here.
const std::string kTarget = "UpgradePage";
}

void UpgradeButton::awake() { setUpStageExitButton(*this, StageName, StageID, FadeOutObject, FadeOutOBjectAnimator); }

void UpgradeButton::update() { fadeThenLoad(*this, timer, isPressed, FadeOutOBjectAnimator, kTarget); }

void UpgradeButton::LoadScene() {
    // Ends any pause or slow motion still in force before update runs the fade.
    world().setTimeScale(1);
    isPressed = true;
}

namespace {
const auto reg = engine::registerComponent<UpgradeButton>("UpgradeButton")
                     .field<&UpgradeButton::timer>("timer")
                     .field<&UpgradeButton::isPressed>("isPressed")
                     .field<&UpgradeButton::FadeOutObject>("FadeOutObject")
                     .field<&UpgradeButton::FadeOutOBjectAnimator>("FadeOutOBjectAnimator")
                     .field<&UpgradeButton::StageName>("StageName")
                     .field<&UpgradeButton::StageID>("StageID")
                     .op<&UpgradeButton::LoadScene>("LoadScene");
}

}  // namespace game
