/*
 * Registers the box collider with its size field and hands offset and size to the shape builder.
 */
#include "engine/physics/box_collider2d.hpp"

#include "engine/physics/collider_shapes.hpp"

namespace engine {
namespace {
const auto reg = registerCollider<BoxCollider2D>("BoxCollider2D").field<&BoxCollider2D::size>("size");
}  // namespace

void BoxCollider2D::buildShapes(ShapeBuilder& out) const { out.box(offset, size); }

}  // namespace engine
