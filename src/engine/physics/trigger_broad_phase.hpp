#pragma once
// Trigger shapes live here, in a Box2D broad phase of their own, not in Box2D's world: Box2D
// would report nothing for most of their pairs anyway (kinematic against static or kinematic),
// line casts skip triggers, and code moves them by setting positions, which in Box2D's tree
// means a reinsertion nearly every step. Here each move passes its displacement, so the fat
// bounds stretch ahead of a moving trigger and it is reinserted only every few steps.
//
// Candidate pairs are kept the way Box2D keeps contacts: a trigger pair whose fat bounds meet,
// a trigger against a solid fixture whose bounds meet the trigger's fat bounds. After each step
//  - the trigger tree's new pairs are read,
//  - a trigger whose fat bounds were renewed looks for solid fixtures in Box2D's tree,
//  - a solid collider that moved looks for triggers here,
// then candidates whose bounds parted are dropped and the shapes of those where either collider
// moved are tested exactly, which touches the pair in ContactPairs.
#include <box2d/b2_broad_phase.h>
#include <box2d/b2_collision.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider_shapes.hpp"

class b2Fixture;

namespace engine {

class Collider2D;
class ContactPairs;

struct TriggerPiece {
    ShapeDef geometry;         // in the body's frame
    Collider2D* collider = nullptr;
    int32 proxyId = b2BroadPhase::e_nullProxy;
    b2AABB seenFat{};       // fat bounds when last looked around with
    bool looked = false;
};

class TriggerBroadPhase {
public:
    explicit TriggerBroadPhase(ContactPairs& pairs) : pairs_(pairs) {}

    TriggerPiece* add(Collider2D& c, const ShapeDef& def, const b2Transform& xf);
    void remove(TriggerPiece* piece);
    // The piece's body now stands at `xf`, having come from `from`.
    void move(TriggerPiece& piece, const b2Transform& xf, const b2Transform& from);
    // The piece's pairs may have become possible (its layer or the matrix changed): look again.
    void touch(TriggerPiece& piece);
    // Forgets candidates with this solid fixture, about to be destroyed.
    void forget(const b2Fixture* fixture);

    // After the step: new candidates (see above) among `colliders` that moved in step `step`
    // (the others are passed over), in the order given.
    void findPairs(const std::vector<Collider2D*>& colliders, std::uint32_t step, const b2BroadPhase& solids);
    void test(std::uint32_t step);

    // Pieces whose fat bounds meet `box`.
    template <class F>
    void query(const b2AABB& box, F f) const {
        Finder<F> q{this, f};
        tree_.Query(&q, box);
    }
    static const b2Transform& transformOf(const TriggerPiece& p);

    std::size_t candidateCount() const { return list_.size(); }
    void clear();

    // Box2D broad-phase callbacks, by the names Box2D calls.
    void AddPair(void* userDataA, void* userDataB);
    bool QueryCallback(int32 proxyId);

private:
    template <class F>
    struct Finder {
        const TriggerBroadPhase* self;
        F& f;
        bool QueryCallback(int32 id) {
            f(*static_cast<TriggerPiece*>(self->tree_.GetUserData(id)));
            return true;
        }
    };
    // One side of a candidate: a trigger piece or a solid fixture.
    struct Side {
        const void* id;
        TriggerPiece* piece;
        b2Fixture* fixture;
    };
    struct Candidate {
        Side a, b;
        bool fresh;
    };
    struct Key {
        const void* a;
        const void* b;
        bool operator==(const Key& o) const { return a == o.a && b == o.b; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            auto x = reinterpret_cast<std::uintptr_t>(k.a), y = reinterpret_cast<std::uintptr_t>(k.b);
            return static_cast<std::size_t>((x * 0x9e3779b97f4a7c15ull) ^ (y + 0x7f4a7c159e3779b9ull + (x << 6)));
        }
    };
    static Key keyOf(const Side& a, const Side& b) { return a.id < b.id ? Key{a.id, b.id} : Key{b.id, a.id}; }
    void offer(Side a, Side b);
    void removeAt(std::size_t i);
    static Collider2D* colliderOf(const Side& s);

    ContactPairs& pairs_;
    b2BroadPhase tree_;
    std::vector<Candidate> list_;
    std::unordered_map<Key, std::uint32_t, KeyHash> index_;
    // Look-around state for the query callbacks.
    TriggerPiece* lookingPiece_ = nullptr;
    b2Fixture* lookingFixture_ = nullptr;
    const b2BroadPhase* lookingIn_ = nullptr;
};

}  // namespace engine
