#pragma once
// A trampoline (the class name is lower-case): in every physics step in which its trigger area
// touches the player, the player flies straight up at `JumpHight` and gets all its jumps back.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class trampoline : public engine::Component {
public:
    float JumpHight = 0;  // upward speed given, world units per second

    void start() override;
    void onTriggerStay(engine::Collider2D& other) override;

private:
    engine::ObjectRef Player;
    engine::ComponentRef<engine::Rigidbody2D> PlayerBody;
};

}  // namespace game
