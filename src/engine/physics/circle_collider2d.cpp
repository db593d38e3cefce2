/*
 * Registers the circle collider with its radius field and hands offset and radius to the shape
 * builder.
 */
#include "engine/physics/circle_collider2d.hpp"

#include "engine/physics/collider_shapes.hpp"

namespace engine {
namespace {
const auto reg = registerCollider<CircleCollider2D>("CircleCollider2D").field<&CircleCollider2D::radius>("radius");
}  // namespace

void CircleCollider2D::buildShapes(ShapeBuilder& out) const { out.circle(offset, radius); }

}  // namespace engine
