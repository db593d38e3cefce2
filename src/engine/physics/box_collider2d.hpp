#pragma once
// A rectangle of `size` centred at `offset`, in the object's local units.
#include "engine/physics/collider2d.hpp"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    void buildShapes(ShapeBuilder& out) const override;

protected:
    void addGeometry(GeometryKey& key) const override { key.add(size); }
};

}  // namespace engine
