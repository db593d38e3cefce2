#pragma once
// Smooth drawing of what physics moves. Physics steps at 50 Hz while the screen draws at 60 Hz or
// more, so a body's pose changes on some frames and not on others. Drawing therefore shows each
// body between its last two steps: the pose of the last step, minus the part of that step's own
// move (Transform::stepMotion) that the time gathered towards the next step has not covered yet.
// It lags the game's state by under one step and changes nothing the game reads.
#include "engine/core/math.hpp"

namespace engine {

class Transform;

struct DrawLag {
    bool any = false;  // nothing to correct: draw the pose as it is
    Vec2 pivot;        // world position of the body the correction turns about
    Vec2 offset;       // world units to add
    float turnRadians = 0;
};

// The correction for something drawn at `t`, from the nearest object at `t` or above it that the
// last step moved. `stepFraction` is Time::fixedStepFraction.
DrawLag drawLag(const Transform& t, float stepFraction);

// A world point of that drawing: `p` drawn where the correction puts it.
Vec2 applyDrawLag(const DrawLag& lag, Vec2 p);

}  // namespace engine
