#pragma once
// Queries of a world's 2D physics. Line and ray casts skip triggers and layers outside the
// mask and return the nearest hit; one that starts inside a collider hits it at once
// (fraction 0, normal against the direction). A world without colliders hits nothing.
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

class Collider2D;
class GameObject;
class World;

constexpr unsigned kAllLayers = 0xffffffffu;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point{};
    Vec2 normal{};
    float distance = 0;   // world units from the start
    float fraction = 0;   // 0 at the start, 1 at the end of the cast
    explicit operator bool() const { return collider != nullptr; }
};

namespace Physics2D {

RaycastHit2D lineCast(World& world, Vec2 from, Vec2 to, unsigned layerMask = kAllLayers);
// `direction` need not be unit length; a zero direction tests the origin point.
RaycastHit2D rayCast(World& world, Vec2 origin, Vec2 direction, float distance, unsigned layerMask = kAllLayers);
// The first collider containing the point, or null.
Collider2D* overlapPoint(World& world, Vec2 point, unsigned layerMask = kAllLayers, bool includeTriggers = false);
// The first collider overlapping the box (centre, full size, angle in degrees), or null.
Collider2D* overlapBox(World& world, Vec2 center, Vec2 size, float angleDegrees = 0, unsigned layerMask = kAllLayers,
                       bool includeTriggers = false);
// Every collider overlapping the box, appended to `out`; returns how many were added.
int overlapBoxAll(World& world, Vec2 center, Vec2 size, float angleDegrees, unsigned layerMask, bool includeTriggers,
                  std::vector<Collider2D*>& out);
Vec2 gravity(World& world);
void setGravity(World& world, Vec2 g);

}  // namespace Physics2D
}  // namespace engine
