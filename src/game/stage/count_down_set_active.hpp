#pragma once
// A timed door or reveal: `CountDownTime` seconds of game time after it first runs, it hides
// (`Type` 0) or shows (`Type` 1) `TargetObject`, once. The count stands still while the game
// is paused. Its button handlers show or hide the target at once.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class CountDownSetActive : public engine::Component {
public:
    engine::ObjectRef TargetObject;
    float CountDownTime = 0;  // seconds
    float Timer = 0;
    std::int32_t Type = 0;  // 0 hide, 1 show
    bool isTrigger = false;  // the countdown has fired

    void ClickSetActiveTrue();
    void ClickSetActiveFalse();

    void start() override;
    void update() override;
};

}  // namespace game
