/*
 * Finds pairs of colliders with at least one trigger and reports the overlapping ones to
 * ContactPairs. The tree callbacks AddPair and QueryCallback both feed offer, which stores a
 * candidate in list_ and its position in index_; removeAt keeps the two in step. findPairs has to
 * run before test for new pairs to be tested in the same step. Candidates hold raw pointers, so
 * remove or forget must drop them before a piece or fixture goes away.
 */
#include "engine/physics/trigger_broad_phase.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/collider2d.hpp"
#include "engine/physics/contact_pairs.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {

// The fixture's user data must hold its Collider2D pointer; a zero there gives null, which offer
// turns away.
Collider2D* owner(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

bool sameBox(const b2AABB& a, const b2AABB& b) {
    return a.lowerBound == b.lowerBound && a.upperBound == b.upperBound;
}

}  // namespace

const b2Transform& TriggerBroadPhase::transformOf(const TriggerPiece& p) {
    return p.collider->body_->body->GetTransform();
}

Collider2D* TriggerBroadPhase::colliderOf(const Side& s) { return s.piece ? s.piece->collider : owner(s.fixture); }

TriggerPiece* TriggerBroadPhase::add(Collider2D& c, const ShapeDef& def, const b2Transform& xf) {
    auto* p = new TriggerPiece;
    p->geometry = def;
    p->collider = &c;
    b2AABB box;
    // Child 0 stands for the whole shape, here and in the GetAABB(0) calls, so a shape is expected
    // to have a single child.
    def.shape().ComputeAABB(&box, xf, 0);
    // The piece itself is the proxy's user data, which is how the callbacks get back to it. It
    // belongs to this class until remove deletes it.
    p->proxyId = tree_.CreateProxy(box, p);
    return p;
}

void TriggerBroadPhase::remove(TriggerPiece* piece) {
    for (std::size_t i = 0; i < list_.size();) {
        // i stays put after a removal, because removeAt moves the last candidate into this slot.
        if (list_[i].a.piece == piece || list_[i].b.piece == piece) removeAt(i);
        else ++i;
    }
    tree_.DestroyProxy(piece->proxyId);
    delete piece;
}

void TriggerBroadPhase::move(TriggerPiece& piece, const b2Transform& xf, const b2Transform& from) {
    b2AABB box;
    piece.geometry.shape().ComputeAABB(&box, xf, 0);
    // Still inside its fat bounds: nothing to do. (Box2D's own test would also renew bounds it
    // finds too large, which for a steady mover is every other step.)
    if (tree_.GetFatAABB(piece.proxyId).Contains(box)) return;
    // A jump (a respawn, a checkpoint) says nothing of where it goes next: no stretching.
    b2Vec2 d = xf.p - from.p;
    if (d.LengthSquared() > b2_maxTranslationSquared) d.SetZero();
    // A proxy that is reinserted is also queued for the next UpdatePairs, which is how a mover
    // finds new triggers.
    tree_.MoveProxy(piece.proxyId, box, d);
}

void TriggerBroadPhase::touch(TriggerPiece& piece) {
    // Makes findPairs query the solids again even if the fat bounds are unchanged, provided the
    // collider counts as moved in that step. TouchProxy does the same for trigger against trigger.
    piece.looked = false;
    tree_.TouchProxy(piece.proxyId);
}

void TriggerBroadPhase::forget(const b2Fixture* fixture) {
    for (std::size_t i = 0; i < list_.size();) {
        if (list_[i].a.fixture == fixture || list_[i].b.fixture == fixture) removeAt(i);
        else ++i;
    }
}

void TriggerBroadPhase::offer(Side a, Side b) {
    Collider2D* ca = colliderOf(a);
    Collider2D* cb = colliderOf(b);
    if (!ca || !cb || !pairs_.eligibleTrigger(*ca, *cb)) return;
    // The key is ordered by address, so a pair found from either side, such as trigger to fixture
    // and fixture to trigger, is stored once.
    Key k = keyOf(a, b);
    if (index_.count(k)) return;
    index_.emplace(k, static_cast<std::uint32_t>(list_.size()));
    // Starts out fresh, so test checks the shapes once even if neither collider moved in that
    // step.
    list_.push_back({a, b, true});
}

void TriggerBroadPhase::removeAt(std::size_t i) {
    index_.erase(keyOf(list_[i].a, list_[i].b));
    // Fills the gap with the last entry to avoid shifting the rest. Removing slot 1 of 4 moves
    // slot 3 there, and its index entry must then say 1.
    if (i + 1 != list_.size()) {
        list_[i] = list_.back();
        index_[keyOf(list_[i].a, list_[i].b)] = static_cast<std::uint32_t>(i);
    }
    list_.pop_back();
}

void TriggerBroadPhase::AddPair(void* userDataA, void* userDataB) {
    auto* a = static_cast<TriggerPiece*>(userDataA);
    auto* b = static_cast<TriggerPiece*>(userDataB);
    offer({a, a, nullptr}, {b, b, nullptr});
}

bool TriggerBroadPhase::QueryCallback(int32 proxyId) {
    // Decides which tree proxyId belongs to; the same number means different things in the two
    // trees.
    if (lookingPiece_) {
        // A trigger looking among Box2D's solid fixtures.
        auto* fp = static_cast<b2FixtureProxy*>(lookingIn_->GetUserData(proxyId));
        offer({lookingPiece_, lookingPiece_, nullptr}, {fp->fixture, nullptr, fp->fixture});
    } else {
        // A solid fixture looking among the triggers.
        auto* p = static_cast<TriggerPiece*>(tree_.GetUserData(proxyId));
        offer({p, p, nullptr}, {lookingFixture_, nullptr, lookingFixture_});
    }
    return true;
}

void TriggerBroadPhase::findPairs(const std::vector<Collider2D*>& colliders, std::uint32_t step,
                                  const b2BroadPhase& solids) {
    tree_.UpdatePairs(this);
    lookingIn_ = &solids;
    for (Collider2D* c : colliders) {
        if (c->movedStep_ != step) continue;
        for (TriggerPiece* p : c->pieces_) {
            const b2AABB& fat = tree_.GetFatAABB(p->proxyId);
            if (p->looked && sameBox(fat, p->seenFat)) continue;  // within its old fat bounds: nothing new
            p->looked = true;
            p->seenFat = fat;
            lookingPiece_ = p;
            solids.Query(this, fat);
        }
        // Must be null before the fixtures are looked at, or QueryCallback would take ids from the
        // trigger tree for ids in the solids' tree.
        lookingPiece_ = nullptr;
        for (b2Fixture* f : c->fixtures_) {
            // A disabled body (switched off, or resting far from the camera) has no bounds in
            // the broad phase and touches nothing.
            if (!f->GetBody()->IsEnabled()) continue;
            lookingFixture_ = f;
            tree_.Query(this, f->GetAABB(0));
        }
        lookingFixture_ = nullptr;
    }
    lookingIn_ = nullptr;
}

void TriggerBroadPhase::test(std::uint32_t step) {
    for (std::size_t i = 0; i < list_.size();) {
        Candidate& k = list_[i];
        const bool bothTriggers = k.a.piece && k.b.piece;
        bool near;
        if (bothTriggers) {
            near = tree_.TestOverlap(k.a.piece->proxyId, k.b.piece->proxyId);
        } else {
            const Side& t = k.a.piece ? k.a : k.b;
            const Side& s = k.a.piece ? k.b : k.a;
            // IsEnabled is tested first, since a disabled body's fixture has no bounds for GetAABB
            // to return.
            near = s.fixture->GetBody()->IsEnabled() &&
                   b2TestOverlap(tree_.GetFatAABB(t.piece->proxyId), s.fixture->GetAABB(0));
        }
        if (!near) {
            removeAt(i);
            continue;
        }
        Collider2D* a = colliderOf(k.a);
        Collider2D* b = colliderOf(k.b);
        // A candidate whose colliders both stood still is kept but not tested again.
        if (k.fresh || a->movedStep_ == step || b->movedStep_ == step) {
            k.fresh = false;
            auto shape = [](const Side& s) -> const b2Shape& { return s.piece ? s.piece->geometry.shape() : *s.fixture->GetShape(); };
            auto xf = [](const Side& s) -> const b2Transform& {
                return s.piece ? transformOf(*s.piece) : s.fixture->GetBody()->GetTransform();
            };
            // Eligibility is asked again because it may have changed since the pair was offered.
            if (pairs_.eligibleTrigger(*a, *b) && shapesOverlapFast(shape(k.a), xf(k.a), shape(k.b), xf(k.b))) {
                pairs_.touchTrigger(*a, *b);
            }
        }
        ++i;
    }
}

void TriggerBroadPhase::clear() {
    // Drops the candidates only; the pieces and their tree proxies stay.
    list_.clear();
    index_.clear();
}

}  // namespace engine
