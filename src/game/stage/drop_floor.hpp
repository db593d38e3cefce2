#pragma once
// A floor that drops `waitForDropTime` seconds after the player first steps into its area and
// comes back, resting, while the player waits to continue after a failure (the player's
// isRespawn). Three looks: `FloorObject` resting, `TriggeredFloorObject` about to drop (cracked
// and shaking), `dropFloorObject` the falling piece (a physics body, hidden until the drop).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace game {

class DropFloor : public engine::Component {
public:
    float waitForDropTime = 1;  // seconds from being stepped on to dropping
    float ResetTime = 3;        // kept for the designer's data; nothing reads it
    engine::ObjectRef FloorObject;
    engine::ObjectRef TriggeredFloorObject;
    engine::ObjectRef dropFloorObject;
    bool playerStandOnFloor = false;
    bool isRespawn = false;
    float Timer = 0;  // seconds left until the drop
    bool triggered = false;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    engine::Vec2 initialPosition{};
    engine::ObjectRef player_;
};

}  // namespace game
