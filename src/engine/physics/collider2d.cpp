#include "engine/physics/collider2d.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/physics_world.hpp"

namespace engine {

Collider2D::~Collider2D() {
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
    k.add(isTrigger).add(offset).add(density).add(friction).add(bounciness);
    addGeometry(k);
    return k.value();
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return body_ ? body_->rigidbody : nullptr; }

bool Collider2D::isTouching(const Collider2D& other) const {
    return physics_ && physics_->isTouching(*this, other);
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    for (const b2Fixture* f : fixtures_) {
        if (f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    }
    return false;
}

Bounds2D Collider2D::bounds() const {
    if (fixtures_.empty()) {
        Vec2 p = transform().position().xy();
        return {p, p};
    }
    b2AABB all;
    bool first = true;
    for (const b2Fixture* f : fixtures_) {
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), i);
            // Polygons' bounds carry Box2D's contact skin; report the drawn size.
            if (f->GetShape()->GetType() == b2Shape::e_polygon) {
                float r = f->GetShape()->m_radius;
                box.lowerBound += b2Vec2(r, r);
                box.upperBound -= b2Vec2(r, r);
            }
            if (first) all = box;
            else all.Combine(box);
            first = false;
        }
    }
    return {{all.lowerBound.x, all.lowerBound.y}, {all.upperBound.x, all.upperBound.y}};
}

}  // namespace engine
