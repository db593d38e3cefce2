/*
 * Keeps a list of touching collider pairs across steps and turns changes in it into enter, stay
 * and exit calls. In a step, touches stamp their pair with step_, sweep() drops pairs without the
 * stamp, packs the list and queues events, and deliver() calls the handlers. All touches must be
 * in before sweep(), and deliver() must follow before the next one, because queued events refer to
 * slots in pairs_. index_ maps a pair's key to its slot.
 */
#include "engine/physics/contact_pairs.hpp"

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/physics/collider2d.hpp"
#include "engine/physics/physics_world.hpp"

namespace engine {
namespace {

Collider2D* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// The smaller serial goes into the high half, so the order of arguments does not matter: (7, 3)
// and (3, 7) both give 3 << 32 | 7.
std::uint64_t pairKey(std::uint32_t x, std::uint32_t y) {
    return x < y ? (std::uint64_t{x} << 32) | y : (std::uint64_t{y} << 32) | x;
}

}  // namespace

// The pointer leads into pairs_, so it is good only until the vector next grows or is packed.
ContactPairs::Pair* ContactPairs::find(std::uint64_t key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

// sweep() asks this again for pairs at rest, so losing a body, its shapes or a permitted layer
// ends a pair even when nothing moved.
bool ContactPairs::eligibleTrigger(const Collider2D& a, const Collider2D& b) const {
    if (!a.body_ || !b.body_ || a.body_ == b.body_) return false;
    if (!a.hasShapes() || !b.hasShapes()) return false;
    if (!a.isTrigger && !b.isTrigger) return false;
    if (!a.body_->rigidbody && !b.body_->rigidbody) return false;
    return physics_.layersCollide(a.appliedLayer_, b.appliedLayer_);
}

void ContactPairs::readSolidContacts(b2World& world) {
    for (b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
        // Box2D also lists contacts whose bounding boxes overlap while the shapes do not touch.
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        Collider2D* a = colliderOf(k->GetFixtureA());
        Collider2D* b = colliderOf(k->GetFixtureB());
        if (!a || !b || a->isTrigger || b->isTrigger) continue;
        // Colliders made of several fixtures can have several contacts; one stamp per step is
        // enough.
        if (Pair* p = find(pairKey(a->serial_, b->serial_)); p && p->seenStep == step_ && p->kind == Kind::Collision) {
            continue;
        }
        touch(*a, *b, Kind::Collision);
    }
}

void ContactPairs::touch(Collider2D& x, Collider2D& y, Kind kind) {
    Collider2D& a = x.serial_ < y.serial_ ? x : y;
    Collider2D& b = x.serial_ < y.serial_ ? y : x;
    const std::uint64_t key = pairKey(a.serial_, b.serial_);
    if (Pair* p = find(key)) {
        if (p->kind == kind) {
            p->seenStep = step_;
            return;
        }
        // A side turned trigger or solid: the old kind of contact ends, the new one begins.
        p->dead = true;
        index_.erase(key);
        if (p->announcedA || p->announcedB) exits_.push_back(exitOf(*p));
    }
    Pair p{&a, &b, ComponentRefBase(&a), ComponentRefBase(&b), key, nextSerial_++, step_, kind, true, false, false, false};
    // Taken before push_back, so size() is the slot the new pair will get.
    index_[key] = static_cast<std::uint32_t>(pairs_.size());
    pairs_.push_back(p);
}

// The slot and serial are left 0 because exits are never checked with alive(). toA and toB limit
// the exit to sides that heard the enter.
ContactPairs::Event ContactPairs::exitOf(const Pair& p) {
    return Event{p.a, p.b, p.refA, p.refB, 0, 0, p.kind, p.announcedA, p.announcedB};
}

void ContactPairs::sweep() {
    enters_.clear();
    stays_.clear();
    std::size_t w = 0;
    for (std::size_t r = 0; r < pairs_.size(); ++r) {
        Pair p = pairs_[r];
        // The key was erased when the pair died and may now belong to its replacement, so it must
        // not be erased again here.
        if (p.dead) continue;
        bool touching = p.seenStep == step_;
        // An unstamped trigger pair survives if neither collider moved this step, since still
        // colliders are not tested again.
        if (!touching && p.kind == Kind::Trigger && p.a->movedStep_ != step_ && p.b->movedStep_ != step_ &&
            eligibleTrigger(*p.a, *p.b)) {
            touching = true;
            p.seenStep = step_;
        }
        if (!touching) {
            index_.erase(p.key);
            if (p.announcedA || p.announcedB) exits_.push_back(exitOf(p));
            continue;
        }
        const auto at = static_cast<std::uint32_t>(w);
        // Events store the slot after packing. With slots live, dead, live, the third pair moves
        // to slot 1, and both its events and index_ must say 1.
        Event e{p.a, p.b, p.refA, p.refB, at, p.serial, p.kind, true, true};
        if (p.fresh) {
            p.fresh = false;
            enters_.push_back(e);
        }
        // A new trigger pair is queued here as well, so it gets its enter and its first stay in
        // the same step. Solid pairs get no stay.
        if (p.kind == Kind::Trigger) stays_.push_back(e);
        if (w != r) index_[p.key] = at;
        pairs_[w++] = p;
    }
    pairs_.resize(w);
}

// The serial confirms that the slot still holds the pair the event was made for.
bool ContactPairs::alive(const Event& e) const {
    if (e.pairIndex >= pairs_.size()) return false;
    const Pair& p = pairs_[e.pairIndex];
    return !p.dead && p.serial == e.pairSerial;
}

void ContactPairs::notify(Collider2D& self, Collider2D& other, Kind kind, Hook hook) {
    GameObject& go = self.gameObject();
    if (go.isDestroyed()) return;
    const auto& comps = go.components();
    // By index: a handler may add components to its own object.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (!c->isActiveAndEnabled()) continue;
        if (kind == Kind::Trigger) {
            if (hook == Hook::Enter) c->onTriggerEnter(other);
            else if (hook == Hook::Stay) c->onTriggerStay(other);
            else c->onTriggerExit(other);
        } else {
            if (hook == Hook::Enter) c->onCollisionEnter(other);
            else if (hook == Hook::Exit) c->onCollisionExit(other);
        }
        // The handler just called may have destroyed the object, and the remaining components
        // should then hear nothing.
        if (go.isDestroyed()) return;
    }
}

void ContactPairs::sendExit(const Event& e) {
    if (e.toA && e.refA.getBase() && e.refB.getBase()) notify(*e.a, *e.b, e.kind, Hook::Exit);
    // The references are looked up again because the first handler may have removed either
    // collider.
    if (e.toB && e.refA.getBase() && e.refB.getBase()) notify(*e.b, *e.a, e.kind, Hook::Exit);
}

void ContactPairs::deliver() {
    // Handlers may end pairs (and so queue nothing here: forced ends deliver at once), but they
    // never add pairs, so indices into pairs_ stay valid until the next sweep.
    auto exits = std::move(exits_);
    exits_.clear();
    for (const Event& e : exits) sendExit(e);
    for (const Event& e : enters_) {
        if (!alive(e)) continue;
        // Marked before the call: if the handler ends the pair, endPairsOf() sends an exit to this
        // side, and none to B, which has not heard of it yet.
        pairs_[e.pairIndex].announcedA = true;
        if (e.refB.getBase()) notify(*e.a, *e.b, e.kind, Hook::Enter);
        if (!alive(e)) continue;
        pairs_[e.pairIndex].announcedB = true;
        if (e.refA.getBase()) notify(*e.b, *e.a, e.kind, Hook::Enter);
    }
    for (const Event& e : stays_) {
        if (alive(e) && pairs_[e.pairIndex].announcedA) notify(*e.a, *e.b, e.kind, Hook::Stay);
        if (alive(e) && pairs_[e.pairIndex].announcedB) notify(*e.b, *e.a, e.kind, Hook::Stay);
    }
    // Keep the capacity for the next step.
    exits_ = std::move(exits);
    exits_.clear();
}

// Marks all pairs dead before any handler runs, so a nested call finds them already ended and
// sends no second exit. Entries are not removed here, which keeps slots valid for a deliver() in
// progress.
void ContactPairs::endPairsOf(Collider2D& c) {
    std::vector<Event> ended;
    for (Pair& p : pairs_) {
        if (p.dead || (p.a != &c && p.b != &c)) continue;
        p.dead = true;
        index_.erase(p.key);
        if (p.announcedA || p.announcedB) ended.push_back(exitOf(p));
    }
    for (const Event& e : ended) sendExit(e);
}

// Answers from live pairs, so it is true from the touch on, even before the enter is delivered. A
// serial of 0 matches nothing.
bool ContactPairs::isTouching(const Collider2D& a, const Collider2D& b) const {
    if (!a.serial_ || !b.serial_) return false;
    return index_.count(pairKey(a.serial_, b.serial_)) != 0;
}

void ContactPairs::clear() {
    pairs_.clear();
    index_.clear();
    exits_.clear();
    enters_.clear();
    stays_.clear();
}

}  // namespace engine
