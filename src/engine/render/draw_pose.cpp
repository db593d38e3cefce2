/*
 * Finds how far a drawn object must be moved back to trail its last physics step, and applies that
 * to world points. drawLag walks from the transform up through its parents and stops at the first
 * that moved; applyDrawLag turns a point about that object's position, then shifts it.
 */
#include "engine/render/draw_pose.hpp"

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"

namespace engine {

DrawLag drawLag(const Transform& t, float stepFraction) {
    DrawLag lag;
    const float behind = 1.0f - clampf(stepFraction, 0.0f, 1.0f);
    if (!(behind > 0)) return lag;
    for (const Transform* c = &t; c; c = c->parent() ? &c->parent()->transform() : nullptr) {
        const Vec2 m = c->stepMotion();
        const float turn = c->stepTurnDegrees();
        if (m.x == 0 && m.y == 0 && turn == 0) continue;
        const Vec3 p = c->position();
        lag.any = true;
        lag.pivot = {p.x, p.y};
        // A step of 0.2 units at fraction 0.25 leaves 0.75 uncovered, so the offset is -0.15.
        lag.offset = {-m.x * behind, -m.y * behind};
        lag.turnRadians = -turn * behind * kDegToRad;
        return lag;
    }
    return lag;
}

Vec2 applyDrawLag(const DrawLag& lag, Vec2 p) {
    if (!lag.any) return p;
    const float c = std::cos(lag.turnRadians), s = std::sin(lag.turnRadians);
    const float dx = p.x - lag.pivot.x, dy = p.y - lag.pivot.y;
    return {lag.pivot.x + c * dx - s * dy + lag.offset.x, lag.pivot.y + s * dx + c * dy + lag.offset.y};
}

}  // namespace engine
