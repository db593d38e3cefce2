// Line casts and overlap queries of PhysicsWorld.
#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/collider2d.hpp"
#include "engine/physics/collider_shapes.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/trigger_broad_phase.hpp"

namespace engine {
namespace {

constexpr float kMaxReach = 1e6f;

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Magnitude is limited as well as NaN and infinity, for box sizes as for points; a query given a
// failing value finds nothing.
bool finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) < kMaxReach && std::fabs(v.y) < kMaxReach; }

// The range check comes before the shift, which is undefined for a negative count or for 32 and
// up. Mask 5 (binary 101) admits layers 0 and 2.
bool inMask(unsigned mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1u); }

// Box2D's ray cast reports triggers, ignores filters and comes in no order: keep the nearest.
class NearestHit : public b2RayCastCallback {
public:
    explicit NearestHit(unsigned mask) : mask_(mask) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* c = colliderOf(f);
        if (!c || f->IsSensor() || !inMask(mask_, c->gameObject().layer())) return -1;  // pass through
        // `!best` admits a first hit at fraction exactly 1, which the starting value would refuse;
        // on a tie the hit reported first stays.
        if (!best || fraction < this->fraction) {
            best = c;
            this->point = point;
            this->normal = normal;
            this->fraction = fraction;
        }
        return fraction;  // only nearer hits from now on
    }
    Collider2D* best = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1;

private:
    unsigned mask_;
};

// Fixtures whose bounds meet a box; the caller does the exact test.
template <class F>
struct BoundsQuery : b2QueryCallback {
    explicit BoundsQuery(F f) : fn(f) {}
    bool ReportFixture(b2Fixture* fixture) override { return fn(fixture); }
    F fn;
};
template <class F>
void queryBounds(const b2World& w, const b2AABB& box, F f) {
    BoundsQuery<F> q(f);
    w.QueryAABB(&q, box);
}

}  // namespace

Collider2D* PhysicsWorld::overlapPoint(Vec2 point, unsigned layerMask, bool includeTriggers) {
    if (abandoned_ || !finite(point)) return nullptr;
    // Colliders whose body was removed have no shapes until they are rehomed, so this must run
    // before the search. Other transform changes are not synced here.
    settlePending();
    b2Vec2 p(point.x, point.y);
    b2AABB box;
    box.lowerBound = p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = p + b2Vec2(1e-4f, 1e-4f);
    Collider2D* found = nullptr;
    queryBounds(*world_, box, [&](b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        if (!c || (f->IsSensor() && !includeTriggers) || !inMask(layerMask, c->gameObject().layer())) return true;
        // The oldest of several, so the answer does not depend on Box2D's tree order.
        if (f->TestPoint(p) && (!found || c->serial_ < found->serial_)) found = c;
        return true;
    });
    // Triggers are kept outside Box2D and need their own pass. `found` carries over, so the lowest
    // serial wins across both.
    if (includeTriggers) {
        triggers_->query(box, [&](const TriggerPiece& t) {
            Collider2D* c = t.collider;
            if (!inMask(layerMask, c->gameObject().layer())) return;
            if (t.geometry.shape().TestPoint(TriggerBroadPhase::transformOf(t), p) && (!found || c->serial_ < found->serial_)) {
                found = c;
            }
        });
    }
    return found;
}

RaycastHit2D PhysicsWorld::lineCast(Vec2 from, Vec2 to, unsigned layerMask) {
    RaycastHit2D hit;
    if (abandoned_ || !finite(from) || !finite(to)) return hit;
    Vec2 d = to - from;
    float length = d.length();
    // Box2D's ray cast does not report a shape the ray starts inside, so that case is tested
    // first. The call also settles pending colliders, which the ray cast below relies on.
    if (Collider2D* inside = overlapPoint(from, layerMask, false)) {
        hit.collider = inside;
        hit.point = from;
        hit.normal = -d.normalized();
        return hit;
    }
    // Box2D asserts on a ray of no length. A cast from a point to itself ends here with no hit.
    if (!(length > 1e-6f)) return hit;
    NearestHit cb(layerMask);
    world_->RayCast(&cb, {from.x, from.y}, {to.x, to.y});
    if (!cb.best) return hit;
    hit.collider = cb.best;
    hit.point = {cb.point.x, cb.point.y};
    hit.normal = {cb.normal.x, cb.normal.y};
    hit.fraction = cb.fraction;
    hit.distance = cb.fraction * length;
    return hit;
}

void PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float angleDegrees, unsigned layerMask, bool includeTriggers,
                              std::vector<Collider2D*>& out) {
    if (abandoned_ || !finite(center) || !finite(size) || !std::isfinite(angleDegrees)) return;
    settlePending();
    b2PolygonShape probe;
    // The sign is dropped and each half extent is at least 0.005: size (0, -2) becomes half
    // extents 0.005 and 1.
    float hx = std::max(std::fabs(size.x) * 0.5f, 0.005f), hy = std::max(std::fabs(size.y) * 0.5f, 0.005f);
    // Centre and angle are baked into the vertices, so the probe is already in world space and
    // pairs with an identity transform.
    probe.SetAsBox(hx, hy, {center.x, center.y}, angleDegrees * kDegToRad);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB box;
    probe.ComputeAABB(&box, identity, 0);
    // An index, since push_back may invalidate iterators. Entries before it are the caller's: they
    // are neither searched for duplicates nor sorted.
    const std::size_t first = out.size();
    queryBounds(*world_, box, [&](b2Fixture* f) {
        Collider2D* c = colliderOf(f);
        if (!c || (f->IsSensor() && !includeTriggers) || !inMask(layerMask, c->gameObject().layer())) return true;
        // A collider can own several fixtures; one already found skips the exact test.
        if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), c) != out.end()) return true;
        // A chain shape has one child per edge; the first overlap is enough.
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            if (shapesOverlap(probe, 0, identity, *f->GetShape(), i, f->GetBody()->GetTransform())) {
                out.push_back(c);
                break;
            }
        }
        return true;
    });
    if (includeTriggers) {
        triggers_->query(box, [&](const TriggerPiece& t) {
            Collider2D* c = t.collider;
            if (!inMask(layerMask, c->gameObject().layer())) return;
            if (std::find(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), c) != out.end()) return;
            if (shapesOverlap(probe, 0, identity, t.geometry.shape(), 0, TriggerBroadPhase::transformOf(t))) out.push_back(c);
        });
    }
    // Box2D's tree order means nothing to callers, so results go by serial. Physics2D::overlapBox
    // relies on this when it takes the first.
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
}

}  // namespace engine
