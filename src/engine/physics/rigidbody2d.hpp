#pragma once
// A 2D physics body for its object and the colliders on it and on its children (down to the
// next body). Static bodies never move by physics; kinematic ones move only by their velocity;
// dynamic ones are pulled by gravity (0, -9.81) times `gravityScale`, pushed by forces and
// contacts. Code may also move the object through its transform: the new pose reaches the body
// before the next physics step, keeping its velocity (that is how the game runs and sprints).
//
// The designer fields may be changed by code at any time; they take effect before the next
// physics step. The set... operations below take effect at once.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/registry.hpp"

class b2Body;

namespace engine {

class PhysicsWorld;
struct PhysicsBody;

// Numbers as Box2D counts them; scene files may give the name instead: "Dynamic".
enum class BodyType : std::int32_t { Static = 0, Kinematic = 1, Dynamic = 2 };

template <>
struct FieldTraits<BodyType> {
    static const FieldOps ops;
};

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float mass = 1;              // kg; colliders' densities only place the centre of mass
    float linearDamping = 0;     // per second
    float angularDamping = 0.05f;
    bool freezeRotation = false;
    // Set on the crowd of a level (its enemies): while such a dynamic body is farther than
    // kFarScreens screens from the camera it is taken out of the simulation, and goes on as it
    // was when the camera comes near again. Meanwhile it stands still and touches nothing, and
    // its object rests (GameObject::resting: no update, fixedUpdate or animation), so a long
    // level full of them costs what its visible part costs. Off for everything else (a boss
    // fighting at the far end of its arena, a boulder rolling in from afar).
    bool restWhenFar = false;
    static constexpr float kFarScreens = 1.5f;

    ~Rigidbody2D() override;

    // World units per second. Setting it on a static body does nothing.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    // Degrees per second, counter-clockwise; always 0 while `freezeRotation` is set.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // The body's angle in degrees; setting it turns the object too.
    float rotation() const;
    void setRotation(float degrees);
    // The body's position; setting it moves the object too.
    Vec2 position() const;
    void setPosition(Vec2 p);
    // A force acts over the next physics step (forces added between two steps add up);
    // an impulse changes the velocity at once by impulse / mass.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void addTorque(float torque);

    void setBodyType(BodyType type);
    void setGravityScale(float scale);
    bool isKinematic() const { return bodyType == BodyType::Kinematic; }
    bool isStatic() const { return bodyType == BodyType::Static; }
    bool isDynamic() const { return bodyType == BodyType::Dynamic; }

    // The Box2D body while the component is enabled in an active object, else null. For reading:
    // forces go through addForce / addTorque (the world clears Box2D's only after those).
    b2Body* box2dBody() const;
    // True while it is out of the simulation: far from the camera, or fallen under the level
    // (see PhysicsWorld).
    bool resting() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* physics_ = nullptr;
    PhysicsBody* body_ = nullptr;
    // Velocity asked for before the body exists; applied when it is made.
    Vec2 pendingVelocity_{};
    float pendingAngularVelocity_ = 0;
};

const char* bodyTypeName(BodyType t);

}  // namespace engine
