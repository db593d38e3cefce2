#pragma once
// One piece of a corpse: flung away from the player and upward in its first frame step, left
// to physics after that, and 0.75 s after creation it removes its corpse (its parent, with every
// piece) and itself. The piece's object carries a dynamic Rigidbody2D.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class DeadbodySpray : public engine::Component {
public:
    // Drawn again at creation: a designer's values here are replaced.
    float SpeedX = 0;     // world units per second, away from the player
    float SpeedY = 0;     // world units per second, upward
    float AliveTime = 0;  // seconds

    void awake() override;
    void update() override;

private:
    bool isSpray = false;
    float Timer = 0;
    float RandomRotation = 0;  // degrees
    engine::ObjectRef Player;

    void Spray();
};

}  // namespace game
