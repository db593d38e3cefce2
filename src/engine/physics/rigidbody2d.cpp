/*
 * Lets code read and steer a physics body through calls that mostly work with or without a Box2D
 * body behind them. While a body exists, velocities go straight to it; before that they wait in
 * the pending fields, and poses are read from the transform. A new pose is written to the
 * transform first and then carried to the body, so object and body agree. Waking finds the world's
 * physics, which enabling and disabling then ask to add or remove the body.
 */
#include "engine/physics/rigidbody2d.hpp"

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/physics/enum_field.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {

const char* const kBodyTypeNames[] = {"Static", "Kinematic", "Dynamic"};

// A value that parseEnumField refuses leaves the body type as it was.
void parseBodyType(void* v, const nlohmann::json& j, LoadContext& ctx, const std::string& where) {
    int i = 0;
    if (parseEnumField(j, ctx, where, kBodyTypeNames, 3, i)) *static_cast<BodyType*>(v) = static_cast<BodyType>(i);
}
std::string formatBodyType(const void* v) { return bodyTypeName(*static_cast<const BodyType*>(v)); }
void copyBodyType(void* d, const void* s) { *static_cast<BodyType*>(d) = *static_cast<const BodyType*>(s); }

bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

const auto reg = registerComponent<Rigidbody2D>("Rigidbody2D")
                     .field<&Rigidbody2D::bodyType>("bodyType")
                     .field<&Rigidbody2D::gravityScale>("gravityScale")
                     .field<&Rigidbody2D::mass>("mass")
                     .field<&Rigidbody2D::linearDamping>("linearDamping")
                     .field<&Rigidbody2D::angularDamping>("angularDamping")
                     .field<&Rigidbody2D::freezeRotation>("freezeRotation")
                     .field<&Rigidbody2D::restWhenFar>("restWhenFar");

}  // namespace

const FieldOps FieldTraits<BodyType>::ops{"body type", &parseBodyType, &formatBodyType, &copyBodyType, nullptr};

// The range check keeps a number cast from elsewhere from reading past the table: 3 gives
// "Dynamic".
const char* bodyTypeName(BodyType t) {
    auto i = static_cast<std::int32_t>(t);
    return i >= 0 && i < 3 ? kBodyTypeNames[i] : "Dynamic";
}

Rigidbody2D::~Rigidbody2D() {
    if (physics_ && body_) physics_->abandon();
}

void Rigidbody2D::awake() { physics_ = &world().ensureSubsystem<PhysicsWorld>(); }

void Rigidbody2D::onEnable() {
    if (physics_) physics_->addBody(*this);
}

void Rigidbody2D::onDisable() {
    if (physics_) physics_->removeBody(*this);
}

b2Body* Rigidbody2D::box2dBody() const { return body_ ? body_->body : nullptr; }

bool Rigidbody2D::resting() const { return body_ && body_->resting; }

Vec2 Rigidbody2D::velocity() const {
    if (!body_) return pendingVelocity_;
    b2Vec2 v = body_->body->GetLinearVelocity();
    return {v.x, v.y};
}

// NaN or infinity is dropped and the old velocity stays, because one such number would spread
// through Box2D's solver.
void Rigidbody2D::setVelocity(Vec2 v) {
    if (!finite(v)) return;
    if (body_) body_->body->SetLinearVelocity({v.x, v.y});
    else pendingVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->body->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    // Box2D keeps turning a fixed-rotation body at an angular velocity it is given.
    if (freezeRotation) degreesPerSecond = 0;
    // Box2D counts in radians, so 90 degrees per second goes in as about 1.57. The pending value
    // stays in degrees, as angularVelocity() returns it unconverted.
    if (body_) body_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
    else pendingAngularVelocity_ = degreesPerSecond;
}

// Box2D does not wrap its angle: a body that spun on past a full turn can report 370 rather than
// 10.
float Rigidbody2D::rotation() const {
    return body_ ? body_->body->GetAngle() * kRadToDeg : transform().rotation().zDegrees();
}

void Rigidbody2D::setRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    transform().setRotation(Quat::fromZ(degrees));
    if (body_) physics_->placeAsTransform(*body_);
}

Vec2 Rigidbody2D::position() const {
    if (!body_) return transform().position().xy();
    b2Vec2 p = body_->body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::setPosition(Vec2 p) {
    if (!finite(p)) return;
    // Physics knows only x and y, so the object's own z is kept: (3, 4) given to an object at z 5
    // makes (3, 4, 5).
    transform().setPosition({p.x, p.y, transform().position().z});
    if (body_) physics_->placeAsTransform(*body_);
}

// Without a body the push is lost, not kept for later as a velocity is. With mass 2, an impulse of
// 6 adds 3 units per second at once.
void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || !finite(force)) return;
    if (mode == ForceMode2D::Impulse) {
        body_->body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body_->body->ApplyForceToCenter({force.x, force.y}, true);
        // The world clears Box2D's forces only when this is set; without it the same force would
        // push again in every later step.
        physics_->forcesApplied_ = true;
    }
}

void Rigidbody2D::addTorque(float torque) {
    if (!body_ || !std::isfinite(torque)) return;
    body_->body->ApplyTorque(torque, true);
    physics_->forcesApplied_ = true;
}

void Rigidbody2D::setBodyType(BodyType type) {
    bodyType = type;
    // The field must be set first, since applyRigidbody is handed only the body and reads the new
    // type from its component.
    if (body_) physics_->applyRigidbody(*body_, false);
}

void Rigidbody2D::setGravityScale(float scale) {
    gravityScale = scale;
    if (body_) physics_->applyRigidbody(*body_, false);
}

}  // namespace engine
