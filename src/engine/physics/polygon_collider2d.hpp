#pragma once
// A polygon through `points` (local units, moved by `offset`), in either winding. Convex ones
// of up to 8 corners are one shape; others are cut into triangles. At most 64 points; one whose
// edges cross is left out of the world (and logged).
#include <vector>

#include "engine/physics/collider2d.hpp"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void buildShapes(ShapeBuilder& out) const override;

protected:
    void addGeometry(GeometryKey& key) const override {
        key.add(static_cast<std::int32_t>(points.size()));
        for (Vec2 p : points) key.add(p);
    }
};

}  // namespace engine
