#pragma once
// A rounded box of `size`: with the "Vertical" direction two half circles of diameter size.x
// cap a straight middle part, so the whole is size.y tall; one shorter than wide is a circle.
// Box2D has no capsule, so it is made of a box and two circles on the same body.
#include "engine/physics/collider2d.hpp"

namespace engine {

enum class CapsuleDirection2D : std::int32_t { Vertical = 0, Horizontal = 1 };

template <>
struct FieldTraits<CapsuleDirection2D> {
    static const FieldOps ops;
};

class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    void buildShapes(ShapeBuilder& out) const override;

protected:
    void addGeometry(GeometryKey& key) const override {
        key.add(size).add(static_cast<std::int32_t>(direction));
    }
};

}  // namespace engine
