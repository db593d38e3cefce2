/*
 * Registers the polygon collider's `points` for scene loading and hands them, with the offset, to
 * the shape builder.
 */
#include "engine/physics/polygon_collider2d.hpp"

#include "engine/physics/collider_shapes.hpp"

namespace engine {
namespace {
const auto reg = registerCollider<PolygonCollider2D>("PolygonCollider2D").field<&PolygonCollider2D::points>("points");
}  // namespace

void PolygonCollider2D::buildShapes(ShapeBuilder& out) const { out.polygon(points, offset); }

}  // namespace engine
