#pragma once
// The open contact pairs of a physics world and the events they produce. A pair is two
// colliders, by identity, so rebuilding a collider's Box2D shapes does not end its contacts.
// Each step: trigger pairs are touched by the trigger candidates where a collider moved or
// changed (an overlap of two still colliders cannot change), solid pairs are read from Box2D's
// touching contacts; pairs not seen again end. Events are collected first and delivered after, and each delivery checks
// that its pair and both colliders still exist, because the game's handlers may switch
// colliders off, hide or remove objects while the events are going out.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/handle.hpp"

class b2World;

namespace engine {

class Collider2D;
class PhysicsWorld;

class ContactPairs {
public:
    explicit ContactPairs(PhysicsWorld& physics) : physics_(physics) {}

    void beginStep(std::uint32_t step) { step_ = step; }
    // At least one trigger, at least one Rigidbody2D, two bodies, layers that touch.
    bool eligibleTrigger(const Collider2D& a, const Collider2D& b) const;
    // The two overlap as triggers in this step.
    void touchTrigger(Collider2D& a, Collider2D& b) { touch(a, b, Kind::Trigger); }
    void readSolidContacts(b2World& world);
    // Ends pairs not seen this step and lines up this step's events.
    void sweep();
    void deliver();

    // The collider leaves the world: its pairs end now, with exits to both sides at once.
    void endPairsOf(Collider2D& c);
    bool isTouching(const Collider2D& a, const Collider2D& b) const;
    std::size_t openCount() const { return index_.size(); }
    // Forgets everything without a word (the world is going away).
    void clear();

private:
    enum class Kind : std::uint8_t { Trigger, Collision };
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        ComponentRefBase refA, refB;
        std::uint64_t key;
        std::uint32_t serial;
        std::uint32_t seenStep;
        Kind kind;
        bool fresh;
        bool announcedA, announcedB;  // the side was told of the enter
        bool dead;
    };
    struct Event {
        Collider2D* a;
        Collider2D* b;
        ComponentRefBase refA, refB;
        std::uint32_t pairIndex;
        std::uint32_t pairSerial;
        Kind kind;
        bool toA, toB;
    };
    enum class Hook { Enter, Stay, Exit };

    void touch(Collider2D& x, Collider2D& y, Kind kind);
    Pair* find(std::uint64_t key);
    bool alive(const Event& e) const;
    void sendExit(const Event& e);
    static Event exitOf(const Pair& p);
    static void notify(Collider2D& self, Collider2D& other, Kind kind, Hook hook);

    PhysicsWorld& physics_;
    std::vector<Pair> pairs_;
    std::unordered_map<std::uint64_t, std::uint32_t> index_;  // live pairs only
    std::vector<Event> exits_, enters_, stays_;
    std::uint32_t step_ = 0;
    std::uint32_t nextSerial_ = 1;
};

}  // namespace engine
