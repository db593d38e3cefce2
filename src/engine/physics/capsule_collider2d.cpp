/*
 * Registers the capsule collider and teaches the field system to read, print and copy its
 * direction. A direction is written as a name in data but kept as an enum, and buildShapes reduces
 * it to a horizontal flag for the shape builder.
 */
#include "engine/physics/capsule_collider2d.hpp"

#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/enum_field.hpp"

namespace engine {
namespace {

// The position in this list is cast straight to the enum, so the order must follow its values:
// "Horizontal" is index 1.
const char* const kDirections[] = {"Vertical", "Horizontal"};

void parseDirection(void* v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    int i = 0;
    // A value that fails to parse leaves the field as it was.
    if (parseEnumField(j, ctx, where, kDirections, 2, i)) {
        *static_cast<CapsuleDirection2D*>(v) = static_cast<CapsuleDirection2D>(i);
    }
}
std::string formatDirection(const void* v) {
    return *static_cast<const CapsuleDirection2D*>(v) == CapsuleDirection2D::Horizontal ? "Horizontal" : "Vertical";
}
void copyDirection(void* d, const void* s) {
    *static_cast<CapsuleDirection2D*>(d) = *static_cast<const CapsuleDirection2D*>(s);
}

}  // namespace

const FieldOps FieldTraits<CapsuleDirection2D>::ops{"capsule direction", &parseDirection, &formatDirection,
                                                    &copyDirection, nullptr};

namespace {
const auto reg = registerCollider<CapsuleCollider2D>("CapsuleCollider2D")
                     .field<&CapsuleCollider2D::size>("size")
                     .field<&CapsuleCollider2D::direction>("direction");
}  // namespace

void CapsuleCollider2D::buildShapes(ShapeBuilder& out) const {
    out.capsule(offset, size, direction == CapsuleDirection2D::Horizontal);
}

}  // namespace engine
