#pragma once
// Base of the 2D colliders. A collider belongs to the nearest enabled Rigidbody2D on its object
// or an ancestor; without one it gets an implicit static body of its own object, which follows
// the object wherever code moves it. Its size follows the object's scale (a negative scale
// mirrors the offset). Switching the component off or hiding the object takes the collider out
// of the world and ends its contacts with an exit at once.
//
// Contact hooks (Component::onTriggerEnter and the rest) are called on the components of the
// collider's own object, with the other side's collider, after each physics step:
//  - trigger enter / stay / exit for each pair of overlapping colliders in which at least one
//    is a trigger and at least one belongs to a Rigidbody2D (static, kinematic or dynamic);
//    stay comes in every step of the overlap, the first one included, after the enters;
//  - collision enter / exit for solid colliders that touch (a dynamic body on one side).
// Layers that config/layers.json keeps apart never meet.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/math.hpp"
#include "engine/core/registry.hpp"

class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ShapeBuilder;
struct PhysicsBody;
struct TriggerPiece;

// Mixes collider fields into one number, so a change of any of them is noticed cheaply.
class GeometryKey {
public:
    GeometryKey& add(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return mix(bits);
    }
    GeometryKey& add(Vec2 v) { return add(v.x).add(v.y); }
    GeometryKey& add(bool v) { return mix(v ? 0x9e37u : 0x7f4au); }
    GeometryKey& add(std::int32_t v) { return mix(static_cast<std::uint32_t>(v)); }
    std::uint64_t value() const { return h_; }

private:
    GeometryKey& mix(std::uint64_t w) {
        h_ = (h_ ^ w) * 0x100000001b3ull;
        h_ ^= h_ >> 29;
        return *this;
    }
    std::uint64_t h_ = 0xcbf29ce484222325ull;
};

struct Bounds2D {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};       // centre of the shape in the object's local space
    float density = 1;       // spreads the body's mass; the body's `mass` sets the total
    float friction = 0.4f;
    float bounciness = 0;

    ~Collider2D() override;

    const std::string& tag() const { return gameObject().tag(); }
    bool compareTag(const std::string& t) const { return gameObject().tag() == t; }
    // The Rigidbody2D this collider belongs to, or null (an implicit static body).
    Rigidbody2D* attachedRigidbody() const;
    // True while the collider is part of the physics world (enabled in an active object).
    bool isSimulated() const { return body_ != nullptr; }
    bool hasShapes() const { return !fixtures_.empty() || !pieces_.empty(); }
    // True while a trigger or collision pair with `other` is open.
    bool isTouching(const Collider2D& other) const;
    bool overlapPoint(Vec2 worldPoint) const;
    // World-space box around the collider's shapes as last placed in the physics world.
    Bounds2D bounds() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    // Adds this collider's shapes, in its object's local space (offset included).
    virtual void buildShapes(ShapeBuilder& out) const = 0;
    // Every field that shapes the collider, mixed (the base adds its own fields first).
    std::uint64_t geometryKey() const;

protected:
    virtual void addGeometry(GeometryKey& key) const = 0;

private:
    friend class PhysicsWorld;
    friend class ContactPairs;
    friend class ContactGate;
    friend class TriggerBroadPhase;
    PhysicsWorld* physics_ = nullptr;
    PhysicsBody* body_ = nullptr;
    std::vector<b2Fixture*> fixtures_;     // a solid collider's shapes, in Box2D
    std::vector<TriggerPiece*> pieces_;    // a trigger's shapes, in the trigger broad phase
    std::uint64_t appliedGeometry_ = 0;
    std::uint64_t chainKey_ = 0;      // transforms between this object and its body's owner
    std::uint32_t serial_ = 0;        // 0 while not registered
    std::uint32_t movedStep_ = 0;     // physics step in which it last moved or changed
    std::size_t index_ = 0;           // in the physics world's collider list
    int appliedLayer_ = 0;
    bool onDescendant_ = false;       // attached to an ancestor's body
    bool shapeDirty_ = false;
    bool awaitingHome_ = false;
    bool listedMoved_ = false;        // in the physics world's list of colliders moved this step
};

// Registers a collider type with the fields every collider has, ready for its own.
template <class T>
TypeBuilder<T> registerCollider(const char* name) {
    return registerComponent<T>(name)
        .template field<&Collider2D::isTrigger>("isTrigger")
        .template field<&Collider2D::offset>("offset")
        .template field<&Collider2D::density>("density")
        .template field<&Collider2D::friction>("friction")
        .template field<&Collider2D::bounciness>("bounciness");
}

}  // namespace engine
