#pragma once
// Keeps the stage camera on a point ahead of the runner (Lead, a child of "Player_root" that
// turns with it) whenever the camera is told to follow the runner itself, as the player's death
// and respawn do. While the runner is dead the camera stays on the body; a view target other
// than the runner (a trigger area's) is left alone.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class CameraLead : public engine::Component {
public:
    engine::ObjectRef Lead;
    engine::ObjectRef Player_root;  // the object named "Player_root" when not set

    void start() override;
    void update() override;
};

}  // namespace game
