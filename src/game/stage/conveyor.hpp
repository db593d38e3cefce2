#pragma once
// A conveyor belt (or a wind ledge): while the player stands in its trigger area it is moved
// along x at `Speed` every frame. A dead player is not moved, and after the respawn it has to
// enter the area again.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class Conveyor : public engine::Component {
public:
    float Speed = 0;  // world units per second, signed: positive moves right
    bool isStand = false;
    engine::ObjectRef PlayerObject;  // "Player_root", looked up when created

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;
};

}  // namespace game
