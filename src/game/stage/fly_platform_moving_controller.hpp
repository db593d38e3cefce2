#pragma once
// A platform that shuttles between two turning points, on both axes, along x only or along y
// only. It moves by position each frame (not by physics), so it may pass a turning point by up
// to one frame's step before it turns. The turning points are read each frame and must not be
// children of the platform (they would travel with it).
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class FlyPlatformMovingController : public engine::Component {
public:
    std::int32_t MovingType = 0;  // 0 both axes, 1 horizontal, 2 vertical, anything else still
    float HorizontalSpeed = 0;    // world units per second
    float VerticalSpeed = 0;      // world units per second
    engine::ObjectRef StartPoint;  // left and lower turning point
    engine::ObjectRef EndPoint;    // right and upper turning point
    bool MovingRight = true;
    bool MovingUp = true;

    void update() override;
};

}  // namespace game
