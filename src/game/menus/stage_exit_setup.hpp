#pragma once
// Shared set-up of the buttons that leave a stage (SelectStageButton, UpgradeButton,
// NextButton): the stage's name and number copied from the player controller of
// "Player_root", and the "FadeOut" object with its animator.
#include <cstdint>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

void setUpStageExitButton(const engine::Component& button, std::string& stageName, std::int32_t& stageID,
                          engine::ObjectRef& fadeOutObject, engine::ComponentRef<engine::Animator>& fadeOutAnimator);

}  // namespace game
