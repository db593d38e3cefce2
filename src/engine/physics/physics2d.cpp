/*
 * Forwards free-function physics calls to the PhysicsWorld subsystem of the given world. The read
 * calls only look that subsystem up and, when it is absent, return a default or empty answer.
 * Setting gravity instead creates the subsystem, so the value has somewhere to live.
 */
#include "engine/physics/physics2d.hpp"

#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {
namespace Physics2D {

RaycastHit2D lineCast(World& world, Vec2 from, Vec2 to, unsigned layerMask) {
    PhysicsWorld* p = world.subsystem<PhysicsWorld>();
    return p ? p->lineCast(from, to, layerMask) : RaycastHit2D{};
}

RaycastHit2D rayCast(World& world, Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    PhysicsWorld* p = world.subsystem<PhysicsWorld>();
    if (!p) return {};
    Vec2 dir = direction.normalized();
    // The negated comparison also catches a NaN distance. Passing the origin twice leaves lineCast
    // with nothing but its inside test.
    if (!(distance > 0) || dir == Vec2{}) return p->lineCast(origin, origin, layerMask);
    if (distance > 1e6f) distance = 1e6f;
    return p->lineCast(origin, origin + dir * distance, layerMask);
}

Collider2D* overlapPoint(World& world, Vec2 point, unsigned layerMask, bool includeTriggers) {
    PhysicsWorld* p = world.subsystem<PhysicsWorld>();
    return p ? p->overlapPoint(point, layerMask, includeTriggers) : nullptr;
}

Collider2D* overlapBox(World& world, Vec2 center, Vec2 size, float angleDegrees, unsigned layerMask,
                       bool includeTriggers) {
    PhysicsWorld* p = world.subsystem<PhysicsWorld>();
    if (!p) return nullptr;
    std::vector<Collider2D*> found;
    p->overlapBox(center, size, angleDegrees, layerMask, includeTriggers, found);
    // PhysicsWorld sorts what it appends by serial, so the front is the collider added earliest.
    return found.empty() ? nullptr : found.front();
}

int overlapBoxAll(World& world, Vec2 center, Vec2 size, float angleDegrees, unsigned layerMask, bool includeTriggers,
                  std::vector<Collider2D*>& out) {
    PhysicsWorld* p = world.subsystem<PhysicsWorld>();
    if (!p) return 0;
    std::size_t before = out.size();
    p->overlapBox(center, size, angleDegrees, layerMask, includeTriggers, out);
    return static_cast<int>(out.size() - before);
}

Vec2 gravity(World& world) {
    PhysicsWorld* p = world.subsystem<PhysicsWorld>();
    // The same value a fresh PhysicsWorld starts with, so creating one later does not change the
    // answer.
    return p ? p->gravity() : Vec2{0, -9.81f};
}

void setGravity(World& world, Vec2 g) { world.ensureSubsystem<PhysicsWorld>().setGravity(g); }

}  // namespace Physics2D
}  // namespace engine
