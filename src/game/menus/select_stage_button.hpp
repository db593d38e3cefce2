#pragma once
// Leaves a stage for the stage select ("SelectStage") after its fade-out. The press restores
// the time scale first, so it works from the paused pause and fail windows too.
#include <cstdint>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class SelectStageButton : public engine::Component {
public:
    float timer = 0;  // fade-out time, set in the scene; must be positive
    bool isPressed = false;
    engine::ObjectRef FadeOutObject;
    engine::ComponentRef<engine::Animator> FadeOutOBjectAnimator;
    std::string StageName;      // copied from the player controller when created
    std::int32_t StageID = 0;   // likewise

    void awake() override;
    void update() override;
    void LoadScene();
};

}  // namespace game
