#include "engine/physics/physics_world.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/contact_pairs.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/physics/tile_map.hpp"
#include "engine/physics/trigger_broad_phase.hpp"

namespace engine {

// Box2D asks this before it makes a contact: solid pairs follow the layer matrix. (Triggers
// never reach Box2D; a sensor here would be a collider turning trigger before its rebuild.)
class ContactGate : public b2ContactFilter {
public:
    explicit ContactGate(const CollisionMatrix& m) : matrix_(m) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (a->IsSensor() || b->IsSensor()) return false;
        auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
        auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
        if (!ca || !cb) return true;
        return matrix_.collides(ca->appliedLayer_, cb->appliedLayer_);
    }

private:
    const CollisionMatrix& matrix_;
};

namespace {

constexpr float kMaxCoordinate = 1e7f;

std::uint64_t mix(std::uint64_t h, std::uint64_t w) {
    h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// Every transform from `go` up to the root, with its change count: equal keys, same pose.
std::uint64_t chainKey(const GameObject& go, std::uint64_t& lineage, const GameObject** root = nullptr) {
    std::uint64_t h = 0x51afd7ed558ccd1dull, l = 0x2545f4914f6cdd1dull;
    const GameObject* top = &go;
    for (const GameObject* g = &go; g; g = g->parent()) {
        auto ptr = reinterpret_cast<std::uintptr_t>(g);
        h = mix(mix(h, ptr), g->transform().version());
        l = mix(l, ptr);
        top = g;
    }
    lineage = l;
    if (root) *root = top;
    return h;
}

// The transforms from a collider's object up to its body's owner (not included).
std::uint64_t chainBetween(const GameObject& from, const GameObject& owner) {
    std::uint64_t h = 0x9ae16a3b2f90404full;
    const GameObject* g = &from;
    for (; g && g != &owner; g = g->parent()) {
        h = mix(mix(h, reinterpret_cast<std::uintptr_t>(g)), g->transform().version());
    }
    return g ? h : mix(h, 1);  // the owner is no longer above: surely a new home
}

bool usable(Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kMaxCoordinate &&
           std::fabs(p.y) < kMaxCoordinate;
}

b2BodyType toBox2d(std::int32_t t) {
    if (t == static_cast<std::int32_t>(BodyType::Static)) return b2_staticBody;
    if (t == static_cast<std::int32_t>(BodyType::Kinematic)) return b2_kinematicBody;
    return b2_dynamicBody;
}

float finiteOr(float v, float fallback, float lo, float hi) { return std::isfinite(v) ? clampf(v, lo, hi) : fallback; }

template <class T>
void swapRemove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

PhysicsWorld::PhysicsWorld() { startAfresh(); }

void PhysicsWorld::startAfresh() {
    triggers_.reset();
    pairs_.reset();
    world_ = std::make_unique<b2World>(b2Vec2(0.0f, -9.81f));
    matrix_ = CollisionMatrix::fromConfig();
    gate_ = std::make_unique<ContactGate>(matrix_);
    pairs_ = std::make_unique<ContactPairs>(*this);
    triggers_ = std::make_unique<TriggerBroadPhase>(*pairs_);
    world_->SetContactFilter(gate_.get());
    world_->SetAutoClearForces(false);
    implicitByObject_.clear();
    groups_.clear();  // empty already with no body left, as are the lists below
    groupByRoot_.clear();
    moved_.clear();
    colliderIdle_.clear();
    forcesApplied_ = false;
    step_ = 1;
    nextSerial_ = 1;
    hasCameraArea_ = false;
    cameraCenter_ = cameraSize_ = Vec2{};
}

void PhysicsWorld::sceneUnloaded(World&) {
    if (abandoned_ || !colliders_.empty() || !rigidBodies_.empty() || !implicitBodies_.empty() || !awaitingHome_.empty()) {
        return;
    }
    startAfresh();
}

PhysicsWorld::~PhysicsWorld() {
    // Components are gone by now (objects go before subsystems); their bodies go with the b2World.
    for (PhysicsBody* b : rigidBodies_) delete b;
    for (PhysicsBody* b : implicitBodies_) delete b;
}

Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setGravity(Vec2 g) {
    if (std::isfinite(g.x) && std::isfinite(g.y)) world_->SetGravity({g.x, g.y});
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    matrix_.set(a, b, collide);
    // Existing contacts between those layers are looked at again.
    for (Collider2D* c : colliders_) {
        if (c->appliedLayer_ != a && c->appliedLayer_ != b) continue;
        for (b2Fixture* f : c->fixtures_) f->Refilter();
        for (TriggerPiece* p : c->pieces_) triggers_->touch(*p);
        markMoved(*c);
    }
}

std::size_t PhysicsWorld::openPairCount() const { return pairs_->openCount(); }

bool PhysicsWorld::isTouching(const Collider2D& a, const Collider2D& b) const { return pairs_->isTouching(a, b); }

// ---------------------------------------------------------------- bodies and colliders

PhysicsBody* PhysicsWorld::makeBody(GameObject& owner, Rigidbody2D* rb) {
    auto* b = new PhysicsBody;
    b->owner = &owner;
    b->rigidbody = rb;
    Transform& t = owner.transform();
    Vec3 p = t.position();
    if (!usable(p)) p = {};
    float deg = t.rotation().zDegrees();
    if (!std::isfinite(deg)) deg = 0;
    b2BodyDef def;
    def.type = rb ? toBox2d(static_cast<std::int32_t>(rb->bodyType)) : b2_staticBody;
    def.position.Set(p.x, p.y);
    def.angle = deg * kDegToRad;
    // Code moves dynamic bodies through their transforms, which Box2D does not notice on a
    // sleeping body. Kinematic ones may sleep: their contacts are with dynamic bodies, which
    // keep them up to date, and triggers are the engine's own.
    def.allowSleep = def.type != b2_dynamicBody;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(b);
    if (rb) {
        def.gravityScale = finiteOr(rb->gravityScale, 0, -1e4f, 1e4f);
        def.fixedRotation = rb->freezeRotation;
        def.linearDamping = finiteOr(rb->linearDamping, 0, 0, 1e6f);
        def.angularDamping = finiteOr(rb->angularDamping, 0, 0, 1e6f);
        def.linearVelocity.Set(rb->pendingVelocity_.x, rb->pendingVelocity_.y);
        def.angularVelocity = rb->freezeRotation ? 0.0f : rb->pendingAngularVelocity_ * kDegToRad;
        rb->pendingVelocity_ = {};
        rb->pendingAngularVelocity_ = 0;
        b->appliedType = static_cast<std::int32_t>(rb->bodyType);
        b->appliedGravity = rb->gravityScale;
        b->appliedMass = rb->mass;
        b->appliedLinearDamping = rb->linearDamping;
        b->appliedAngularDamping = rb->angularDamping;
        b->appliedFreeze = rb->freezeRotation;
    }
    b->body = world_->CreateBody(&def);
    const GameObject* root = nullptr;
    b->chainKey = chainKey(owner, b->lineage, &root);
    b->position = {p.x, p.y};
    b->angleDegrees = deg;
    b->bodyAngle = def.angle;
    b->scale = t.lossyScale();
    auto& list = rb ? rigidBodies_ : implicitBodies_;
    b->index = list.size();
    list.push_back(b);
    if (!rb) {
        implicitByObject_[&owner] = b;
        joinGroup(*b, *root);
    }
    return b;
}

void PhysicsWorld::joinGroup(PhysicsBody& b, const GameObject& root) {
    const Transform* key = &root.transform();
    if (b.group && b.group->root == key) return;
    leaveGroup(b);
    BodyGroup*& g = groupByRoot_[key];
    if (!g) {
        auto made = std::make_unique<BodyGroup>();
        made->root = key;
        made->seen = key->subtreeVersion();  // the body was just placed from its transforms
        made->index = groups_.size();
        g = made.get();
        groups_.push_back(std::move(made));
    }
    b.group = g;
    b.groupSlot = g->members.size();
    g->members.push_back(&b);
}

void PhysicsWorld::leaveGroup(PhysicsBody& b) {
    BodyGroup* g = b.group;
    if (!g) return;
    b.group = nullptr;
    g->members[b.groupSlot] = g->members.back();
    g->members[b.groupSlot]->groupSlot = b.groupSlot;
    g->members.pop_back();
    if (!g->members.empty()) return;
    if (g->root) groupByRoot_.erase(g->root);
    const std::size_t at = g->index;
    groups_[at] = std::move(groups_.back());
    groups_[at]->index = at;
    groups_.pop_back();  // g is gone now
}

void PhysicsWorld::dropBody(PhysicsBody* b) {
    world_->DestroyBody(b->body);
    b->owner->transform().setStepMotion({}, 0);
    auto& list = b->rigidbody ? rigidBodies_ : implicitBodies_;
    list[b->index] = list.back();
    list[b->index]->index = b->index;
    list.pop_back();
    if (!b->rigidbody) implicitByObject_.erase(b->owner);
    leaveGroup(*b);
    delete b;
}

PhysicsBody* PhysicsWorld::implicitBody(GameObject& go) {
    auto it = implicitByObject_.find(&go);
    return it != implicitByObject_.end() ? it->second : makeBody(go, nullptr);
}

PhysicsBody* PhysicsWorld::findHome(Collider2D& c) {
    for (GameObject* g = &c.gameObject(); g; g = g->parent()) {
        for (const auto& comp : g->components()) {
            if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get()); rb && rb->body_) return rb->body_;
        }
    }
    return implicitBody(c.gameObject());
}

void PhysicsWorld::addBody(Rigidbody2D& rb) {
    if (abandoned_ || rb.body_) return;
    rb.body_ = makeBody(rb.gameObject(), &rb);
    applyMass(*rb.body_);
    rehomeSubtree(rb.gameObject());
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
    PhysicsBody* b = rb.body_;
    if (!b) return;
    // Colliders find their next body before the next step or query; often they are being
    // switched off themselves right after.
    for (Collider2D* c : b->colliders) {
        destroyShapes(*c);
        c->body_ = nullptr;
        noteIdle(*c);
        if (!c->awaitingHome_) {
            c->awaitingHome_ = true;
            awaitingHome_.push_back(c);
        }
    }
    b->colliders.clear();
    rb.body_ = nullptr;
    dropBody(b);
}

void PhysicsWorld::rehomeSubtree(GameObject& go) {
    for (const auto& comp : go.components()) {
        if (auto* c = dynamic_cast<Collider2D*>(comp.get()); c && c->serial_ && !c->awaitingHome_) home(*c);
    }
    for (GameObject* child : go.transform().children()) rehomeSubtree(*child);
}

void PhysicsWorld::addCollider(Collider2D& c) {
    if (abandoned_ || c.serial_) return;
    c.serial_ = nextSerial_++;
    c.index_ = colliders_.size();
    colliders_.push_back(&c);
    colliderIdle_.push_back(1);
    home(c);
}

void PhysicsWorld::removeCollider(Collider2D& c) {
    if (!c.serial_) return;
    if (c.listedMoved_) {
        c.listedMoved_ = false;
        swapRemove(moved_, &c);
    }
    if (c.awaitingHome_) {
        c.awaitingHome_ = false;
        swapRemove(awaitingHome_, &c);
    }
    detach(c);
    colliders_[c.index_] = colliders_.back();
    colliders_[c.index_]->index_ = c.index_;
    colliders_.pop_back();
    colliderIdle_[c.index_] = colliderIdle_.back();
    colliderIdle_.pop_back();
    c.serial_ = 0;
    // Last: the exits run game code, which may even switch this collider on again.
    pairs_->endPairsOf(c);
}

void PhysicsWorld::objectDestroyed(World&, GameObject& go) {
    // A root going away may still have bodies that left it for another parent this frame.
    if (auto it = groupByRoot_.find(&go.transform()); it != groupByRoot_.end()) {
        it->second->root = nullptr;
        groupByRoot_.erase(it);
    }
    // By index: the exits below run game code, which may add components.
    const auto& comps = go.components();
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (auto* c = dynamic_cast<Collider2D*>(comps[i].get()); c && c->physics_ == this) removeCollider(*c);
    }
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (auto* rb = dynamic_cast<Rigidbody2D*>(comps[i].get()); rb && rb->physics_ == this) removeBody(*rb);
    }
}

void PhysicsWorld::home(Collider2D& c) {
    PhysicsBody* target = findHome(c);
    bool same = target == c.body_;
    if (!same) {
        detach(c);
        c.body_ = target;
        target->colliders.push_back(&c);
        c.appliedLayer_ = c.gameObject().layer();
    }
    c.onDescendant_ = target->owner != &c.gameObject();
    c.chainKey_ = c.onDescendant_ ? chainBetween(c.gameObject(), *target->owner) : 0;
    noteIdle(c);
    rebuild(c, same);
}

void PhysicsWorld::noteIdle(Collider2D& c) {
    if (c.serial_) colliderIdle_[c.index_] = !c.body_ || c.body_->resting;
}

void PhysicsWorld::setResting(PhysicsBody& b, bool resting) {
    b.resting = resting;
    for (Collider2D* c : b.colliders) noteIdle(*c);
}

void PhysicsWorld::detach(Collider2D& c) {
    PhysicsBody* b = c.body_;
    if (!b) return;
    destroyShapes(c);
    swapRemove(b->colliders, &c);
    c.body_ = nullptr;
    noteIdle(c);
    if (!b->rigidbody && b->colliders.empty()) dropBody(b);
    else if (b->rigidbody) applyMass(*b);
}

void PhysicsWorld::destroyShapes(Collider2D& c) {
    for (b2Fixture* f : c.fixtures_) {
        triggers_->forget(f);
        c.body_->body->DestroyFixture(f);
    }
    c.fixtures_.clear();
    for (TriggerPiece* p : c.pieces_) triggers_->remove(p);
    c.pieces_.clear();
}

void PhysicsWorld::rebuild(Collider2D& c, bool compare) {
    PhysicsBody& b = *c.body_;
    c.shapeDirty_ = false;
    c.appliedGeometry_ = c.geometryKey();
    shapeScratch_.clear();
    const Transform& t = c.gameObject().transform();
    b2Vec2 origin(0, 0), ex, ey;
    if (!c.onDescendant_) {
        // On the owner itself the body frame is the object's frame less its scale.
        Vec3 s = t.lossyScale();
        ex.Set(s.x, 0);
        ey.Set(0, s.y);
    } else {
        const Transform& bt = b.owner->transform();
        Vec3 bp = bt.position();
        float a = -bt.rotation().zDegrees() * kDegToRad;
        b2Rot inv(a);
        Vec3 o = t.transformPoint({0, 0, 0});
        Vec3 x = t.transformPoint({1, 0, 0}) - o;
        Vec3 y = t.transformPoint({0, 1, 0}) - o;
        origin = b2Mul(inv, b2Vec2(o.x - bp.x, o.y - bp.y));
        ex = b2Mul(inv, b2Vec2(x.x, x.y));
        ey = b2Mul(inv, b2Vec2(y.x, y.y));
    }
    ShapeBuilder builder(origin, ex, ey, shapeScratch_);
    c.buildShapes(builder);
    // Scaled to nothing (an effect growing from zero) is not a fault; anything else left out is.
    if (builder.rejected() > 0 && std::fabs(b2Cross(ex, ey)) > 1e-8f) {
        logFaultOnce(c.gameObject().path() + ": " + c.type().name +
                     " has a shape Box2D cannot take (thinner than 0.01, crossing itself or over 64 points);"
                     " it is left out of the physics world");
    }
    const float density = finiteOr(c.density, 1, 0, 1e6f);
    const float friction = finiteOr(c.friction, 0.4f, 0, 1e6f);
    const float bounce = finiteOr(c.bounciness, 0, 0, 1e6f);
    if (compare) {
        bool same = false;
        if (c.isTrigger && c.fixtures_.empty() && c.pieces_.size() == shapeScratch_.size()) {
            same = true;
            for (std::size_t i = 0; i < shapeScratch_.size() && same; ++i) {
                same = shapeScratch_[i].sameAs(c.pieces_[i]->geometry.shape());
            }
        } else if (!c.isTrigger && c.pieces_.empty() && c.fixtures_.size() == shapeScratch_.size()) {
            same = true;
            for (std::size_t i = 0; i < shapeScratch_.size() && same; ++i) {
                const b2Fixture* f = c.fixtures_[i];
                same = shapeScratch_[i].sameAs(*f->GetShape()) && f->GetDensity() == density &&
                       f->GetFriction() == friction && f->GetRestitution() == bounce;
            }
        }
        if (same) return;
    }
    destroyShapes(c);
    for (const ShapeDef& s : shapeScratch_) {
        if (c.isTrigger) {
            // Triggers stay out of Box2D (and out of the body's mass).
            c.pieces_.push_back(triggers_->add(c, s, b.body->GetTransform()));
            continue;
        }
        b2FixtureDef fd;
        fd.shape = &s.shape();
        fd.density = density;
        fd.friction = friction;
        fd.restitution = bounce;
        fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
        c.fixtures_.push_back(b.body->CreateFixture(&fd));
    }
    if (b.rigidbody) applyMass(b);
    markMoved(c);
}

void PhysicsWorld::applyMass(PhysicsBody& b) {
    Rigidbody2D* rb = b.rigidbody;
    if (!rb) return;
    b.appliedMass = rb->mass;
    if (b.body->GetType() != b2_dynamicBody) return;
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    const float target = finiteOr(rb->mass, 1, 1e-4f, 1e6f);
    if (!(md.mass > 0)) {
        // No colliders, or none with density: Box2D would leave the body immovable. It falls
        // like any other, from its origin, without turning.
        md.mass = target;
        md.center.SetZero();
        md.I = 0;
        b.body->SetMassData(&md);
        return;
    }
    const float cc = b2Dot(md.center, md.center);
    float inertia = (md.I - md.mass * cc) * (target / md.mass);
    md.mass = target;
    md.I = inertia + target * cc;
    // Box2D insists the inertia about the centre stays positive; without one the body keeps its angle.
    if (!(inertia > 0) || !(md.I - target * cc > 0)) md.I = 0;
    b.body->SetMassData(&md);
}

void PhysicsWorld::applyRigidbody(PhysicsBody& b, bool force) {
    Rigidbody2D& rb = *b.rigidbody;
    bool mass = false;
    auto type = static_cast<std::int32_t>(rb.bodyType);
    if (type < 0 || type > 2) type = static_cast<std::int32_t>(BodyType::Dynamic);
    if (force || type != b.appliedType) {
        b.body->SetType(toBox2d(type));
        b.body->SetSleepingAllowed(toBox2d(type) != b2_dynamicBody);
        b.body->SetAwake(true);
        b.appliedType = type;
        mass = true;
    }
    if (force || rb.gravityScale != b.appliedGravity) {
        b.body->SetGravityScale(finiteOr(rb.gravityScale, 0, -1e4f, 1e4f));
        b.appliedGravity = rb.gravityScale;
    }
    if (force || rb.linearDamping != b.appliedLinearDamping) {
        b.body->SetLinearDamping(finiteOr(rb.linearDamping, 0, 0, 1e6f));
        b.appliedLinearDamping = rb.linearDamping;
    }
    if (force || rb.angularDamping != b.appliedAngularDamping) {
        b.body->SetAngularDamping(finiteOr(rb.angularDamping, 0, 0, 1e6f));
        b.appliedAngularDamping = rb.angularDamping;
    }
    if (force || rb.freezeRotation != b.appliedFreeze) {
        b.body->SetFixedRotation(rb.freezeRotation);
        b.appliedFreeze = rb.freezeRotation;
        mass = true;
    }
    if (mass || rb.mass != b.appliedMass) applyMass(b);
}

void PhysicsWorld::placeAsTransform(PhysicsBody& b) {
    const Transform& t = b.owner->transform();
    Vec3 p = t.position();
    float deg = t.rotation().zDegrees();
    if (!usable(p) || !std::isfinite(deg)) return;
    float angle = deg == b.angleDegrees ? b.bodyAngle : deg * kDegToRad;
    const b2Transform from = b.body->GetTransform();
    b.body->SetTransform({p.x, p.y}, angle);
    b.position = {p.x, p.y};
    b.angleDegrees = deg;
    b.bodyAngle = angle;
    b.chainKey = chainKey(*b.owner, b.lineage);
    bodyMoved(b, from);
}

void PhysicsWorld::bodyMoved(PhysicsBody& b, const b2Transform& from) {
    b.movedStep = step_;
    const b2Transform& xf = b.body->GetTransform();
    for (Collider2D* c : b.colliders) {
        markMoved(*c);
        for (TriggerPiece* p : c->pieces_) triggers_->move(*p, xf, from);
    }
}

void PhysicsWorld::markMoved(Collider2D& c) {
    c.movedStep_ = step_;
    if (!c.listedMoved_) {
        c.listedMoved_ = true;
        moved_.push_back(&c);
    }
}

void PhysicsWorld::abandon() {
    triggers_->clear();
    for (Collider2D* c : colliders_) {
        for (TriggerPiece* p : c->pieces_) triggers_->remove(p);
        c->pieces_.clear();
        c->physics_ = nullptr;
        c->body_ = nullptr;
        c->serial_ = 0;
        c->fixtures_.clear();  // go with the b2World
    }
    for (PhysicsBody* b : rigidBodies_) {
        b->rigidbody->physics_ = nullptr;
        b->rigidbody->body_ = nullptr;
    }
    for (Collider2D* c : moved_) c->listedMoved_ = false;
    moved_.clear();
    colliders_.clear();
    colliderIdle_.clear();
    awaitingHome_.clear();
    triggers_->clear();
    pairs_->clear();
    abandoned_ = true;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::settlePending() {
    while (!awaitingHome_.empty()) {
        Collider2D* c = awaitingHome_.back();
        awaitingHome_.pop_back();
        c->awaitingHome_ = false;
        if (c->serial_) home(*c);
    }
}

void PhysicsWorld::syncBodies() {
    scratch_.clear();
    auto sync = [&](PhysicsBody& b) {
        std::uint64_t lineage;
        const GameObject* root = nullptr;
        std::uint64_t key = chainKey(*b.owner, lineage, &root);
        if (key == b.chainKey) return;
        b.chainKey = key;
        if (b.resting) setResting(b, false);  // a level piece that code moves is looked at again at once
        if (!b.rigidbody && lineage != b.lineage) {
            // Put under another parent: a body above may now own these colliders.
            for (Collider2D* c : b.colliders) scratch_.push_back(c);
            joinGroup(b, *root);
        }
        b.lineage = lineage;
        const Transform& t = b.owner->transform();
        Vec3 p = t.position();
        float deg = t.rotation().zDegrees();
        if (!usable(p) || !std::isfinite(deg)) {
            logFaultOnce(b.owner->path() + ": position or rotation is not a usable number; its body stays where it was");
            return;
        }
        Vec3 s = t.lossyScale();
        if (s != b.scale) {
            b.scale = s;
            for (Collider2D* c : b.colliders) c->shapeDirty_ = true;
        }
        if (p.x == b.position.x && p.y == b.position.y && deg == b.angleDegrees) return;
        float angle = deg == b.angleDegrees ? b.bodyAngle : deg * kDegToRad;
        const b2Transform from = b.body->GetTransform();
        b.body->SetTransform({p.x, p.y}, angle);
        b.position = {p.x, p.y};
        b.angleDegrees = deg;
        b.bodyAngle = angle;
        bodyMoved(b, from);
    };
    for (PhysicsBody* b : rigidBodies_) {
        if (b->resting) continue;  // looked at again when it wakes
        applyRigidbody(*b, false);
        sync(*b);
    }
    // Level pieces are checked for moves even far away: one that code brings near must collide
    // there at once. Only those under a root where something changed are looked at, in the
    // order of the list (the order Box2D hears of moves in decides its contacts' order).
    candidates_.clear();
    for (const auto& g : groups_) {
        if (g->root && g->root->subtreeVersion() == g->seen) continue;
        candidates_.insert(candidates_.end(), g->members.begin(), g->members.end());
    }
    if (!candidates_.empty()) {
        std::sort(candidates_.begin(), candidates_.end(),
                  [](const PhysicsBody* a, const PhysicsBody* b) { return a->index < b->index; });
        for (PhysicsBody* b : candidates_) sync(*b);  // may move bodies between groups
        candidates_.clear();
    }
    for (const auto& g : groups_) {
        if (g->root) g->seen = g->root->subtreeVersion();
    }
    // Re-homing may make and drop implicit bodies, so it waits until the lists are walked.
    for (Collider2D* c : scratch_) {
        if (c->serial_) home(*c);
    }
    scratch_.clear();
}

void PhysicsWorld::syncColliders() {
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (colliderIdle_[i]) continue;
        Collider2D& c = *colliders_[i];
        int layer = c.gameObject().layer();
        if (layer != c.appliedLayer_) {
            c.appliedLayer_ = layer;
            for (b2Fixture* f : c.fixtures_) f->Refilter();
            for (TriggerPiece* p : c.pieces_) triggers_->touch(*p);
            markMoved(c);
        }
        if (c.onDescendant_) {
            std::uint64_t k = chainBetween(c.gameObject(), *c.body_->owner);
            if (k != c.chainKey_) {
                home(c);  // a nearer body may own it now; rebuilds the shapes either way
                continue;
            }
        }
        if (c.shapeDirty_ || c.geometryKey() != c.appliedGeometry_) rebuild(c, true);
    }
}

int PhysicsWorld::substepsNeeded(float dt) const {
    float fastest = 0;
    for (const PhysicsBody* b : rigidBodies_) {
        if (b->body->GetType() == b2_staticBody || b->resting) continue;
        fastest = std::max(fastest, b->body->GetLinearVelocity().LengthSquared());
    }
    // Box2D caps a body's move per step at b2_maxTranslation (and cuts its velocity to match).
    float travel = std::sqrt(fastest) * dt;
    if (!(travel > 0.9f * b2_maxTranslation)) return 1;
    int n = static_cast<int>(std::ceil(travel / (0.9f * b2_maxTranslation)));
    return std::min(n, 4);
}

void PhysicsWorld::pullBack() {
    for (PhysicsBody* b : rigidBodies_) {
        Transform& t = b->owner->transform();
        if (b->body->GetType() == b2_staticBody) {
            t.setStepMotion({}, 0);
            continue;
        }
        const b2Vec2 p = b->body->GetPosition();
        const float a = b->body->GetAngle();
        const bool moved = p.x != b->position.x || p.y != b->position.y;
        const bool turned = a != b->bodyAngle;
        // The step's own move (code moves reached the body before it): drawing spreads it.
        t.setStepMotion({p.x - b->position.x, p.y - b->position.y}, (a - b->bodyAngle) * kRadToDeg);
        if (!moved && !turned) continue;
        if (moved) t.setPosition({p.x, p.y, t.position().z});
        if (turned) t.setRotation(Quat::fromZ(a * kRadToDeg));
        const b2Transform from(b2Vec2(b->position.x, b->position.y), b2Rot(b->bodyAngle));
        b->position = {p.x, p.y};
        b->bodyAngle = a;
        b->angleDegrees = t.rotation().zDegrees();
        b->chainKey = chainKey(*b->owner, b->lineage);
        bodyMoved(*b, from);
    }
}

void PhysicsWorld::syncTransforms() {
    if (abandoned_) return;
    settlePending();
    syncBodies();
    syncColliders();
}

void PhysicsWorld::setCameraArea(Vec2 center, Vec2 size) {
    if (!std::isfinite(center.x) || !std::isfinite(center.y) || !(size.x > 0) || !(size.y > 0)) return;
    hasCameraArea_ = true;
    cameraCenter_ = center;
    cameraSize_ = size;
}

void PhysicsWorld::restBodies(World& world) {
    // Looked at every few steps: the camera moves a small part of the margin in that time.
    constexpr std::uint32_t kEverySteps = 5;
    if (step_ % kEverySteps != 0) return;
    // A little farther to fall asleep than to wake, so a body at the edge does not flicker
    // between the two (each change rebuilds its contacts).
    constexpr float kHysteresis = 1.1f;
    const float reachX = cameraSize_.x * Rigidbody2D::kFarScreens, reachY = cameraSize_.y * Rigidbody2D::kFarScreens;
    // What has fallen out of the level keeps falling, to the kill plane, and rests there.
    float plane = 0;
    const bool hasPlane = killPlane(world, plane);
    const float levelBottom = plane + kKillDepth;
    for (PhysicsBody* b : rigidBodies_) {
        const bool moves = b->rigidbody->bodyType != BodyType::Static && b->appliedType != 0;
        // A resting body's fields and transform are not looked at while it rests: code may have
        // moved it (a respawn putting a piece back), so where it stands is asked of its object.
        Vec2 p = b->position;
        std::uint64_t lineage = 0;
        if (b->resting && chainKey(*b->owner, lineage) != b->chainKey) {
            const Vec3 t = b->owner->transform().position();
            p = {t.x, t.y};
        }
        // Under the kill plane it has left the level for good, unless code brings it back.
        const bool fallen = moves && hasPlane && p.y < plane;
        bool far = false;
        if (moves && !fallen && hasCameraArea_ && b->rigidbody->restWhenFar &&
            b->rigidbody->bodyType == BodyType::Dynamic) {
            const float k = b->resting ? 1.0f : kHysteresis;
            far = (std::fabs(p.x - cameraCenter_.x) > reachX * k || std::fabs(p.y - cameraCenter_.y) > reachY * k) &&
                  !(hasPlane && p.y < levelBottom);
        }
        const bool rest = fallen || far;
        if (rest == b->resting) continue;
        if (fallen) logDebug(b->owner->path() + " fell out of the level (under y " + std::to_string(plane) + ") and rests there");
        setResting(*b, rest);
        b->body->SetEnabled(!rest);
        if (!rest) b->body->SetAwake(true);
        b->owner->setResting(rest);  // its scripts and animation wait with it
    }
    // Static colliders without a body (level pieces) stay in Box2D, but far from the camera
    // nothing is looked at for changes until it comes near: a long level costs what its
    // visible part costs.
    for (PhysicsBody* b : implicitBodies_) {
        const float k = b->resting ? 1.0f : kHysteresis;
        const bool rest = hasCameraArea_ && (std::fabs(b->position.x - cameraCenter_.x) > reachX * k ||
                                             std::fabs(b->position.y - cameraCenter_.y) > reachY * k);
        if (rest != b->resting) setResting(*b, rest);
    }
}

bool PhysicsWorld::killPlane(World& world, float& y) const {
    const TileMapSet* set = world.subsystem<TileMapSet>();
    if (!set) return false;
    bool any = false;
    float lowest = 0;
    for (const TileMap* m : set->maps()) {
        if (m->rowCount() == 0) continue;
        const Transform& t = m->transform();
        const float bottom = t.position().y - static_cast<float>(m->rowCount()) * std::fabs(t.lossyScale().y);
        if (!std::isfinite(bottom)) continue;
        lowest = any ? std::min(lowest, bottom) : bottom;
        any = true;
    }
    if (any) y = lowest - kKillDepth;
    return any;
}

void PhysicsWorld::fixedStep(World& world, float dt) {
    if (abandoned_ || !(dt > 0)) return;
    restBodies(world);  // first: a body that wakes is brought up to date with the rest
    syncTransforms();
    const int parts = substepsNeeded(dt);
    for (int i = 0; i < parts; ++i) world_->Step(dt / static_cast<float>(parts), 8, 3);
    if (forcesApplied_) {
        world_->ClearForces();  // without a force given, every body's are zero already
        forcesApplied_ = false;
    }
    pullBack();
    // In the order of the collider list, as a walk of the whole list would meet them: the
    // order of new candidates decides the order of events.
    std::sort(moved_.begin(), moved_.end(), [](const Collider2D* a, const Collider2D* b) { return a->index_ < b->index_; });
    triggers_->findPairs(moved_, step_, world_->GetContactManager().m_broadPhase);
    for (Collider2D* c : moved_) c->listedMoved_ = false;
    moved_.clear();
    pairs_->beginStep(step_);
    triggers_->test(step_);
    pairs_->readSolidContacts(*world_);
    pairs_->sweep();
    // Anything the handlers change belongs to the next step.
    ++step_;
    pairs_->deliver();
}

}  // namespace engine
