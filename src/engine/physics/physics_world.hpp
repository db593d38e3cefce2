#pragma once
// The 2D physics of one World, on Box2D. Created by the first collider or body that wakes
// (world.ensureSubsystem<PhysicsWorld>()). Each fixed step of 0.02 s of scaled time:
//  1. colliders whose body went away find their new one; objects that code moved (their
//     transform or any parent's changed) are placed on their bodies; changed collider fields,
//     layers and scales rebuild shapes;
//  2. Box2D steps (split in two to four parts when something moves faster than Box2D allows
//     in one step);
//  3. kinematic and dynamic bodies that moved write their pose back to their objects;
//  4. trigger overlaps are found by the engine itself (Box2D reports nothing for kinematic
//     against static or kinematic; trigger shapes live in a broad phase of their own, see
//     trigger_broad_phase.hpp), solid contacts are read from Box2D;
//  5. events are delivered: exits, then enters, then stays.
// Dynamic bodies never sleep in Box2D's sense: code moves them through transforms, which a
// sleeping body misses. Instead a body rests (switched off in Box2D, its object resting, see
// GameObject::resting) when it is a dynamic one marked restWhenFar and far from the camera
// (see setCameraArea), or any
// moving one that fell under the kill plane, kKillDepth below the lowest tile map's bottom row:
// nothing falls forever or costs anything there. The object itself stays, so whatever refers
// to it still can (a respawn that puts a fallen piece back wakes it).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collision_matrix.hpp"
#include "engine/physics/physics2d.hpp"

class b2World;
class b2Body;
struct b2Vec2;
struct b2Transform;

namespace engine {

class Collider2D;
class Rigidbody2D;
class ContactPairs;
class ContactGate;
class TriggerBroadPhase;
struct ShapeDef;

struct BodyGroup;

// One Box2D body and the colliders on it. `rigidbody` is null for the implicit static body
// of an object that has colliders but no Rigidbody2D above it.
struct PhysicsBody {
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    GameObject* owner = nullptr;
    std::vector<Collider2D*> colliders;
    std::uint64_t chainKey = 0;     // transforms of the owner and its parents, as last seen
    std::uint64_t lineage = 0;      // the owner's chain of parents, as last seen
    Vec2 position{};                // pose last given to or read from Box2D
    float angleDegrees = 0;         // the owner's rotation then, as the transform gives it
    float bodyAngle = 0;            // Box2D's angle then, radians
    Vec3 scale{1, 1, 1};
    std::uint32_t movedStep = 0;
    std::size_t index = 0;          // in its list (rigid bodies or implicit bodies)
    // What the Rigidbody2D fields were when last given to Box2D.
    std::int32_t appliedType = -1;
    float appliedGravity = 1, appliedMass = 1, appliedLinearDamping = 0, appliedAngularDamping = 0;
    bool appliedFreeze = false;
    bool resting = false;           // switched off in Box2D: far from the camera or fallen out
    BodyGroup* group = nullptr;     // implicit bodies only: those under the same root object
    std::size_t groupSlot = 0;      // in group->members
};

// The implicit bodies under one root object. While the root's subtreeVersion stays what it was
// at the last look, none of them (nor any parent of theirs) moved: a level's thousands of
// pieces cost one comparison a step.
struct BodyGroup {
    const Transform* root = nullptr;  // null once the root went away: every member is looked at
    unsigned seen = 0;
    std::size_t index = 0;            // in PhysicsWorld::groups_
    std::vector<PhysicsBody*> members;
};

class PhysicsWorld : public Subsystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void fixedStep(World& world, float dt) override;
    void objectDestroyed(World& world, GameObject& go) override;
    // With no body or collider left (nothing of the old scene survives the load), the next
    // scene's physics starts as in a new world: step count, body order and camera area, which
    // decide when bodies far from the camera rest.
    void sceneUnloaded(World& world) override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);
    bool layersCollide(int a, int b) const { return matrix_.collides(a, b); }
    // Unlike the file's matrix, a change here holds for this world only.
    void setLayerCollision(int a, int b, bool collide);

    // Places moved objects on their bodies and settles pending colliders now (each step and
    // each query does this anyway).
    void syncTransforms();

    // What the camera shows: centre and size in world units. Dynamic bodies marked restWhenFar
    // more than Rigidbody2D::kFarScreens of these sizes from the centre (on either axis) leave the
    // simulation until they are within it again, except below the lowest tile map: what fell
    // out of the level falls on to the kill plane. Until it is first set, every body simulates.
    void setCameraArea(Vec2 center, Vec2 size);
    // Moving bodies whose position falls under this height rest there for good.
    static constexpr float kKillDepth = 20;
    // The height of the kill plane: kKillDepth under the lowest bottom row of the world's tile
    // maps; false if there is no tile map.
    bool killPlane(World& world, float& y) const;

    RaycastHit2D lineCast(Vec2 from, Vec2 to, unsigned layerMask);
    Collider2D* overlapPoint(Vec2 point, unsigned layerMask, bool includeTriggers);
    void overlapBox(Vec2 center, Vec2 size, float angleDegrees, unsigned layerMask, bool includeTriggers,
                    std::vector<Collider2D*>& out);
    bool isTouching(const Collider2D& a, const Collider2D& b) const;

    std::size_t colliderCount() const { return colliders_.size(); }
    std::size_t bodyCount() const { return rigidBodies_.size() + implicitBodies_.size(); }
    std::size_t openPairCount() const;
    std::uint32_t stepCount() const { return step_; }
    b2World& box2d() { return *world_; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class ContactPairs;

    void addBody(Rigidbody2D& rb);
    void removeBody(Rigidbody2D& rb);
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    // The components' destructors ran before their hooks: the world is being torn down.
    void abandon();

    PhysicsBody* findHome(Collider2D& c);
    PhysicsBody* implicitBody(GameObject& go);
    PhysicsBody* makeBody(GameObject& owner, Rigidbody2D* rb);
    void dropBody(PhysicsBody* b);
    void home(Collider2D& c);
    void detach(Collider2D& c);
    void destroyShapes(Collider2D& c);
    // The body stands somewhere new (coming from `from`): its colliders moved.
    void bodyMoved(PhysicsBody& b, const b2Transform& from);
    void rebuild(Collider2D& c, bool compare);
    void rehomeSubtree(GameObject& go);
    void settlePending();
    void applyRigidbody(PhysicsBody& b, bool force);
    void applyMass(PhysicsBody& b);
    // The owner's transform was set by a Rigidbody2D operation: place the body there now.
    void placeAsTransform(PhysicsBody& b);
    void markMoved(Collider2D& c);
    void noteIdle(Collider2D& c);
    void setResting(PhysicsBody& b, bool resting);
    void syncBodies();
    // Puts an implicit body in the group of `root` (its owner's topmost parent, or itself).
    void joinGroup(PhysicsBody& b, const GameObject& root);
    void leaveGroup(PhysicsBody& b);
    void syncColliders();
    void pullBack();
    int substepsNeeded(float dt) const;
    void restBodies(World& world);

    void startAfresh();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactGate> gate_;
    std::unique_ptr<ContactPairs> pairs_;
    std::unique_ptr<TriggerBroadPhase> triggers_;
    CollisionMatrix matrix_;
    std::vector<Collider2D*> colliders_;
    // Beside each collider: 1 while it has no body or its body rests, so the step's walk over
    // the colliders passes a long level's resting pieces without touching them.
    std::vector<std::uint8_t> colliderIdle_;
    std::vector<PhysicsBody*> rigidBodies_;
    std::vector<PhysicsBody*> implicitBodies_;
    std::unordered_map<const GameObject*, PhysicsBody*> implicitByObject_;
    std::vector<std::unique_ptr<BodyGroup>> groups_;
    std::unordered_map<const Transform*, BodyGroup*> groupByRoot_;
    std::vector<PhysicsBody*> candidates_;
    std::vector<Collider2D*> awaitingHome_;
    std::vector<Collider2D*> moved_;  // marked moved since the last trigger pass, in no order
    std::vector<ShapeDef> shapeScratch_;
    std::vector<Collider2D*> scratch_;
    std::uint32_t step_ = 1;
    std::uint32_t nextSerial_ = 1;
    bool abandoned_ = false;
    // A force or torque was given since Box2D's were last cleared. Clearing walks every body,
    // the level's thousands of static ones too, and forces are rare: only then is it done.
    bool forcesApplied_ = false;
    bool hasCameraArea_ = false;
    Vec2 cameraCenter_{}, cameraSize_{};
};

}  // namespace engine
