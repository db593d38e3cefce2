/*
 * Ties a collider component to the physics world and answers queries about its placed shapes.
 * awake finds or creates the world, and enabling or disabling adds or removes the collider. Solid
 * shapes are Box2D fixtures and trigger shapes are broad-phase pieces, so point and bounds queries
 * go through both lists.
 */
#include "engine/physics/collider2d.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/physics_world.hpp"
#include "engine/physics/trigger_broad_phase.hpp"

namespace engine {

Collider2D::~Collider2D() {
    // A nonzero serial means the collider is still registered, so the world has to be told.
    if (physics_ && serial_) physics_->abandon();
}

void Collider2D::awake() { physics_ = &world().ensureSubsystem<PhysicsWorld>(); }

void Collider2D::onEnable() {
    if (physics_) physics_->addCollider(*this);
}

void Collider2D::onDisable() {
    if (physics_) physics_->removeCollider(*this);
}

std::uint64_t Collider2D::geometryKey() const {
    GeometryKey k;
    // The mixing depends on order, so these fields and the subclass's own must be added in a fixed
    // sequence.
    k.add(isTrigger).add(offset).add(density).add(friction).add(bounciness);
    addGeometry(k);
    return k.value();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

bool Collider2D::isTouching(const Collider2D& other) const {
    return physics_ && physics_->isTouching(*this, other);
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    const b2Vec2 p(worldPoint.x, worldPoint.y);
    for (const b2Fixture* f : fixtures_) {
        if (f->TestPoint(p)) return true;
    }
    for (const TriggerPiece* t : pieces_) {
        if (t->geometry.shape().TestPoint(TriggerBroadPhase::transformOf(*t), p)) return true;
    }
    return false;
}

Bounds2D Collider2D::bounds() const {
    // Without shapes the result is a box of zero size at the object's position.
    if (!hasShapes()) {
        Vec2 p = transform().position().xy();
        return {p, p};
    }
    b2AABB all;
    // A default b2AABB is uninitialised, so the first box is assigned and only later ones are
    // combined.
    bool first = true;
    auto add = [&](const b2Shape& shape, const b2Transform& xf) {
        b2AABB box;
        shape.ComputeAABB(&box, xf, 0);
        // Polygons' bounds carry Box2D's contact skin; report the drawn size.
        if (shape.GetType() == b2Shape::e_polygon) {
            box.lowerBound += b2Vec2(shape.m_radius, shape.m_radius);
            box.upperBound -= b2Vec2(shape.m_radius, shape.m_radius);
        }
        if (first) all = box;
        else all.Combine(box);
        first = false;
    };
    for (const b2Fixture* f : fixtures_) add(*f->GetShape(), f->GetBody()->GetTransform());
    for (const TriggerPiece* t : pieces_) add(t->geometry.shape(), TriggerBroadPhase::transformOf(*t));
    return {{all.lowerBound.x, all.lowerBound.y}, {all.upperBound.x, all.upperBound.y}};
}

}  // namespace engine
