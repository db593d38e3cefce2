#pragma once
// Turning collider geometry into Box2D shapes in the frame of the collider's body. Points are
// mapped through the collider object's transform relative to the body's owner, so scale,
// mirroring and a child's own offset and rotation all land in the shapes. Pieces that Box2D
// cannot take (thinner than 0.01, no area, crossing edges, not finite) are left out and
// counted: Box2D would abort on them.
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct ShapeDef {
    bool isCircle = false;
    b2PolygonShape polygon;
    b2CircleShape circle;
    const b2Shape& shape() const {
        return isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(polygon);
    }
    bool sameAs(const b2Shape& s) const;
};

class ShapeBuilder {
public:
    // `origin`, `ex` and `ey` are the images of the local point (0, 0) and of the local unit axes.
    ShapeBuilder(b2Vec2 origin, b2Vec2 ex, b2Vec2 ey, std::vector<ShapeDef>& out);

    b2Vec2 map(Vec2 local) const { return {origin_.x + local.x * ex_.x + local.y * ey_.x,
                                           origin_.y + local.x * ex_.y + local.y * ey_.y}; }
    void box(Vec2 center, Vec2 size);
    void circle(Vec2 center, float radius);
    // Vertical: two half circles of radius size.x / 2 joined by a box; shorter than wide, a circle.
    void capsule(Vec2 center, Vec2 size, bool horizontal);
    // Any simple polygon (either winding); convex ones of up to 8 corners stay whole, others
    // are cut into triangles.
    void polygon(const std::vector<Vec2>& points, Vec2 offset);
    int rejected() const { return rejected_; }

    // Convex piece straight from body-frame points; false (and counted) if unusable.
    bool addConvex(const b2Vec2* points, int count);

private:
    b2Vec2 origin_, ex_, ey_;
    std::vector<ShapeDef>& out_;
    int rejected_ = 0;
};

// Overlap of two shapes' solid parts: polygons without Box2D's contact skin, circles whole.
bool shapesOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                   const b2Transform& xfB);
// The same for single-child shapes; boxes at right angles take a short cut.
bool shapesOverlapFast(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB);

}  // namespace engine
