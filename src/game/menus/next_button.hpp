#pragma once
// Leaves a cleared stage for the next one ("Stage002" ... "Stage024"), or for "EndScene" after
// stage 24, after its fade-out. A next stage that is not built yet shows the stage-missing
// message instead and nothing fades.
#include <cstdint>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class NextButton : public engine::Component {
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

    // The scene after stage StageID, by the stage naming rule.
    std::string targetScene() const;

private:
    std::string target_;  // worked out when created and at the press, not every frame
};

}  // namespace game
