#pragma once
// Jitters an object between two positions, switching every `ShackTime` seconds. The size of
// each jump is (`DistanceX`, `DistanceY`) times the length of the frame in which it happens.
#include "engine/core/component.hpp"

namespace game {

class ShakeBody : public engine::Component {
public:
    float DistanceX = 0;  // jump size factor along x
    float DistanceY = 0;  // jump size factor along y
    float ShackTime = 0;  // seconds between jumps

    void update() override;

private:
    float Timer = 0;
    bool i = false;  // displaced
};

}  // namespace game
