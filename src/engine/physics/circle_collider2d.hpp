#pragma once
// A circle of `radius` at `offset`; under an uneven scale it takes the larger of the two.
#include "engine/physics/collider2d.hpp"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    void buildShapes(ShapeBuilder& out) const override;

protected:
    void addGeometry(GeometryKey& key) const override { key.add(radius); }
};

}  // namespace engine
