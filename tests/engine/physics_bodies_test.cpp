/*
 * Runs the engine's 2D physics from outside: each test loads a scene from JSON into its own
 * TestWorld, advances it in frames of 0.02 s and compares what comes out with figures worked out
 * by hand. The checks look at an object from two sides, its transform and its Rigidbody2D or
 * collider, because edits on one side must show up on the other. Some changes are checked right
 * after the call, others only after a frame has run, so where the steps stand in a test is part of
 * what it asserts. Tolerances leave room for float rounding and for the solver's resting slack.
 */
#include <gtest/gtest.h>

#include <box2d/b2_body.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/layers.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "support/fixture.hpp"

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;
using engine::Vec3;
using testing_support::LoadFailure;
using testing_support::TestWorld;

namespace {

// The expected figures count one physics step of 0.02 s per frame, so 50 calls make one second. A
// different frame time here would invalidate the velocities and distances worked out in the tests.
void steps(TestWorld& w, int n) {
    for (int i = 0; i < n; ++i) w.runFrame(0.02f);
}

// The name must belong to an object in the loaded scene, because the result of the lookup is
// dereferenced without a check.
Rigidbody2D* bodyOf(TestWorld& w, const char* name) { return w.find(name)->getComponent<Rigidbody2D>(); }

// A walled room of tiles: the floor's top at y = 0, a wall column at x 12 to 13.
const char* kRoom = R"({"objects": [
  {"name": "Map", "position": [0, 10], "components": [{"type": "TileMap",
    "rows": ["............#",
             "............#",
             "............#",
             "............#",
             "............#",
             "............#",
             "............#",
             "............#",
             "............#",
             "............#",
             "#############"],
    "palette": [{"char": "#", "tag": "Wall", "layer": "Ground"}]}]},
  {"name": "Runner", "layer": "Player", "position": [4, 6], "components": [
    {"type": "Rigidbody2D", "gravityScale": 3.5, "freezeRotation": true},
    {"type": "BoxCollider2D", "size": [1, 2]}]}
]})";

TEST(PhysicsBodies, HeavyFallerLandsOnTheTileFloorAndSeesTheWallAhead) {
    TestWorld w;
    w.load(kRoom);
    Rigidbody2D* rb = bodyOf(w, "Runner");
    steps(w, 10);
    // Falling freely: Box2D's integrator gives v = -g * scale * t exactly at step boundaries.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 3.5f * 0.2f, 1e-3f);
    // With the first ten this makes 100 steps, or 2 s. The centre falls 5 units, from y = 6 to 1,
    // at 9.81 * 3.5 = 34.3 units/s², which takes about 0.54 s, so the box has had time to settle.
    steps(w, 90);
    Vec3 p = w.find("Runner")->transform().position();
    EXPECT_NEAR(p.y, 1.0f, 0.03f) << "the box (2 tall) rests on the floor's top at y = 0";
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.05f);
    // The game's wall check: a short horizontal cast in front, against the ground layers.
    unsigned ground = engine::layerMask({"Ground"});
    // The cast covers x 4.5 to 6, well short of the wall at 12. It starts on the edge of the
    // runner's own box, which is on the Player layer and so is left out by the Ground mask.
    auto miss = engine::Physics2D::lineCast(w, {p.x + 0.5f, p.y}, {p.x + 2.0f, p.y}, ground);
    EXPECT_FALSE(miss);
    w.find("Runner")->transform().setPosition({11.2f, p.y, 0});
    // From 11.5 the wall face at x = 12 is 0.5 away, and its normal points back at the caster,
    // hence -1. No step has run since the runner was put at 11.2.
    auto hit = engine::Physics2D::lineCast(w, {11.5f, p.y}, {13.0f, p.y}, ground);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->tag(), "Wall");
    EXPECT_NEAR(hit.point.x, 12.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 0.5f, 1e-4f);
    // And the ground check: straight down from the feet.
    auto floor = engine::Physics2D::lineCast(w, {p.x, p.y - 0.9f}, {p.x, p.y - 1.3f}, ground);
    // p still holds the position read before the runner was moved, so this cast goes down at x =
    // 4, from y of about 0.1 to -0.3, and crosses the floor's top at 0.
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor.point.y, 0.0f, 1e-4f);
}

TEST(PhysicsBodies, CodeMovesTheObjectSidewaysWhileGravityKeepsItsFall) {
    TestWorld w;
    w.load(kRoom);
    GameObject* runner = w.find("Runner");
    Rigidbody2D* rb = runner->getComponent<Rigidbody2D>();
    // Ten shifts of 0.1 take x from 4 to 5 with a step after each. If writing the transform reset
    // the velocity, only the last step's gain of about 0.69 would be left instead of the full 6.87
    // of 0.2 s of falling.
    for (int i = 0; i < 10; ++i) {
        runner->transform().translate({0.1f, 0, 0});
        steps(w, 1);
    }
    EXPECT_NEAR(runner->transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, -9.81f * 3.5f * 0.2f, 1e-3f) << "moving the transform keeps the velocity";
}

TEST(PhysicsBodies, JumpVelocityAndSwitchingBetweenStaticAndDynamic) {
    TestWorld w;
    w.load(kRoom);
    Rigidbody2D* rb = bodyOf(w, "Runner");
    GameObject* runner = w.find("Runner");
    // Lets the runner land and come to rest at y of about 1, so that the jump starts from a known
    // height.
    steps(w, 100);
    rb->setVelocity({0, 10});
    steps(w, 1);
    // Gravity takes 0.687 off the 10 within the step, leaving 9.313, which over 0.02 s lifts the
    // box by about 0.186 to roughly 1.186. The limit of 1.15 still holds if it rested at the low
    // end of its 0.03 slack.
    EXPECT_GT(runner->transform().position().y, 1.15f);
    EXPECT_NEAR(rb->velocity().y, 10 - 9.81f * 3.5f * 0.02f, 1e-3f);
    // Static: the body stops where it is, whatever its velocity was.
    rb->setBodyType(engine::BodyType::Static);
    // Read after the switch to static and compared exactly, without a tolerance: a static body
    // must not drift at all over the 20 steps.
    float y = runner->transform().position().y;
    steps(w, 20);
    EXPECT_EQ(runner->transform().position().y, y);
    EXPECT_EQ(rb->velocity(), (Vec2{0, 0}));
    // Static bodies still follow code.
    runner->transform().setPosition({6, 5, 0});
    steps(w, 1);
    EXPECT_EQ(rb->position(), (Vec2{6, 5}));
    // Back to dynamic (through the field, as a designer's data or code may set it): it falls.
    rb->bodyType = engine::BodyType::Dynamic;
    // Five steps are 0.1 s, enough for a fall of about 0.2 units from y = 5.
    steps(w, 5);
    EXPECT_LT(runner->transform().position().y, 5.0f);
    EXPECT_LT(rb->velocity().y, 0.0f);
}

TEST(PhysicsBodies, ChildRidesItsMovingParentAndLeavesWhenPutBack) {
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "Platform", "position": [0, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [4, 1]}]},
      {"name": "Rider", "position": [0, 1.5], "components": [
        {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D", "size": [1, 1]}]},
      {"name": "Sign", "position": [0, 3], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]}
    ]})");
    GameObject* platform = w.find("Platform");
    GameObject* rider = w.find("Rider");
    GameObject* sign = w.find("Sign");
    // The platform is at the origin when the children are attached, so their offsets from it equal
    // their world positions. The rider's underside is at y = 1 and the platform's top at 0.5, so
    // no contact carries the rider: only the parenting can.
    rider->transform().setParent(platform);
    sign->transform().setParent(platform);  // a collider without a body of its own
    steps(w, 1);
    // Moves the platform one unit per step up to x = 5; the children are not touched by the test.
    for (int i = 1; i <= 5; ++i) {
        platform->transform().setPosition({static_cast<float>(i), 0, 0});
        steps(w, 1);
    }
    EXPECT_NEAR(rider->transform().position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(bodyOf(w, "Rider")->position().x, 5.0f, 1e-4f) << "the rider's body came along";
    EXPECT_NEAR(rider->transform().position().y, 1.5f, 1e-4f);
    // The sign's collider joined the platform's body and is where its parent took it.
    auto* signBox = sign->getComponent<engine::Collider2D>();
    EXPECT_EQ(signBox->attachedRigidbody(), bodyOf(w, "Platform"));
    EXPECT_EQ(engine::Physics2D::overlapPoint(w, {5, 3}), signBox);
    // The sign's old place must be empty, which shows that its shape moved and was not left behind
    // or duplicated.
    EXPECT_EQ(engine::Physics2D::overlapPoint(w, {0, 3}), nullptr);
    rider->transform().setParent(nullptr);
    // The platform goes on from 5 to 8. The rider, now without a parent, has to stay at 5, while
    // the sign is still attached and travels along to 8.
    for (int i = 6; i <= 8; ++i) {
        platform->transform().setPosition({static_cast<float>(i), 0, 0});
        steps(w, 1);
    }
    EXPECT_NEAR(rider->transform().position().x, 5.0f, 1e-4f) << "put back, it no longer rides";
    EXPECT_NEAR(bodyOf(w, "Rider")->position().x, 5.0f, 1e-4f);
    sign->transform().setParent(nullptr);
    steps(w, 1);
    EXPECT_EQ(signBox->attachedRigidbody(), nullptr) << "back on a static body of its own";
    EXPECT_EQ(engine::Physics2D::overlapPoint(w, {8, 3}), signBox);
}

TEST(PhysicsBodies, SleepingKinematicPlatformMovedByCodeStillCarriesACrate) {
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "Platform", "position": [50, 0], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [4, 1]}]},
      {"name": "Crate", "position": [0, 20], "components": [
        {"type": "Rigidbody2D", "gravityScale": 0.1}, {"type": "BoxCollider2D", "size": [1, 1]}]}]})");
    // 60 steps are 1.2 s, longer than the half second of rest after which Box2D lets a body sleep.
    // The sleep check that follows is an ASSERT, since with an awake platform the rest of the test
    // would not exercise the case it is for.
    steps(w, 60);
    ASSERT_FALSE(bodyOf(w, "Platform")->box2dBody()->IsAwake()) << "an idle kinematic body sleeps";
    EXPECT_TRUE(bodyOf(w, "Crate")->box2dBody()->IsAwake()) << "dynamic bodies never do";
    GameObject* platform = w.find("Platform");
    platform->transform().setPosition({0, 0, 0});
    // The crate has 19 units to fall at 0.981 units/s², about 6.2 s. The 60 steps before and these
    // 300 make 7.2 s, which leaves about a second to settle. Its resting height is half the
    // platform plus half the crate, 0.5 + 0.5 = 1.
    steps(w, 300);
    EXPECT_NEAR(w.find("Crate")->transform().position().y, 1.0f, 0.03f) << "landed on the moved platform";
    // Lifted by code, the crate comes up with it (pushed out of the platform, a little behind
    // while it moves).
    for (int i = 1; i <= 20; ++i) {
        platform->transform().setPosition({0, 0.05f * static_cast<float>(i), 0});
        steps(w, 1);
        // Resting exactly on top would be 1.0 above the platform's centre; 0.85 allows the crate
        // to sink in by up to 0.15 while it is being pushed up.
        EXPECT_GT(w.find("Crate")->transform().position().y, 0.05f * static_cast<float>(i) + 0.85f) << "step " << i;
    }
    // The platform has stopped at y = 1, and these steps give the solver time to push the crate
    // fully out, to y = 2.
    steps(w, 10);
    EXPECT_NEAR(w.find("Crate")->transform().position().y, 2.0f, 0.03f);
}

TEST(PhysicsBodies, ChildColliderJoinsTheBodyAboveAndMovesWithIt) {
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "Crate", "position": [0, 5], "components": [{"type": "Rigidbody2D", "gravityScale": 1}],
       "children": [{"name": "Shell", "position": [0, 0], "components": [{"type": "BoxCollider2D"}]}]}]})");
    auto* shell = w.find("Shell")->getComponent<engine::Collider2D>();
    // Checked before any step, so the collider has to find the body on its parent while the scene
    // loads.
    EXPECT_EQ(shell->attachedRigidbody(), bodyOf(w, "Crate"));
    steps(w, 10);
    EXPECT_LT(w.find("Crate")->transform().position().y, 5.0f);
    EXPECT_NEAR(shell->bounds().center().y, w.find("Crate")->transform().position().y, 1e-4f);
    // Without its body the collider stays where it is, on a static body of its own.
    bodyOf(w, "Crate")->setEnabled(false);
    // Taken after the crate's body was switched off. Had the shell stayed on a falling body, ten
    // more steps would have lowered it by about 0.6.
    float y = shell->bounds().center().y;
    steps(w, 10);
    EXPECT_EQ(shell->attachedRigidbody(), nullptr);
    EXPECT_NEAR(shell->bounds().center().y, y, 1e-4f);
}

TEST(PhysicsBodies, MirroredScaleMirrorsTheOffsetAndTurningRebuildsTheShape) {
    TestWorld w;
    w.load(R"({"objects": [{"name": "Gun", "position": [10, 0], "components": [
      {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "offset": [1, 0], "size": [1, 1]}]}]})");
    auto* box = w.find("Gun")->getComponent<engine::Collider2D>();
    EXPECT_NEAR(box->bounds().center().x, 11.0f, 1e-4f);
    w.find("Gun")->transform().setLocalScale({-1, 1, 0});
    steps(w, 1);
    // The offset of 1 is multiplied by the scale of -1, so the centre lies at 10 - 1 = 9.
    EXPECT_NEAR(box->bounds().center().x, 9.0f, 1e-4f);
    w.find("Gun")->transform().setLocalScale({2, 2, 1});
    steps(w, 1);
    // Scale 2 doubles the offset and the size: the centre is at 10 + 2 * 1 = 12 and the box is 2
    // wide.
    EXPECT_NEAR(box->bounds().center().x, 12.0f, 1e-4f);
    EXPECT_NEAR(box->bounds().size().x, 2.0f, 1e-4f);
}

TEST(PhysicsBodies, FastBodiesAreNotSlowedByBox2DsMoveLimit) {
    TestWorld w;
    w.load(R"({"objects": [{"name": "Slam", "position": [0, 100], "components": [
      {"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D"}]}]})");
    // 150 units/s is 3 units per 0.02 s step, more than the 2 units that stock Box2D lets a body
    // travel in one step. With that limit the object would stop at 98 and its velocity would be
    // cut to 100.
    bodyOf(w, "Slam")->setVelocity({0, -150});
    steps(w, 1);
    EXPECT_NEAR(w.find("Slam")->transform().position().y, 97.0f, 1e-3f);
    EXPECT_NEAR(bodyOf(w, "Slam")->velocity().y, -150.0f, 1e-3f);
}

TEST(PhysicsBodies, SpinningBodyTurnsItsObjectUnlessRotationIsFrozen) {
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "Piece", "position": [0, 0, 3], "components": [{"type": "Rigidbody2D", "gravityScale": 0,
        "angularDamping": 0},
        {"type": "BoxCollider2D"}]},
      {"name": "Stiff", "position": [5, 0], "components": [{"type": "Rigidbody2D", "gravityScale": 0,
        "freezeRotation": true}, {"type": "BoxCollider2D"}]}]})");
    // Angles are in degrees here, and the object's transform has to show the new one at once,
    // without a step.
    bodyOf(w, "Piece")->setRotation(30);
    EXPECT_NEAR(w.find("Piece")->transform().rotation().zDegrees(), 30.0f, 1e-3f);
    bodyOf(w, "Piece")->setAngularVelocity(90);
    bodyOf(w, "Stiff")->setAngularVelocity(90);
    // 50 steps are one second, so 90 degrees per second added to the starting 30 gives 120.
    // Damping is set to 0 for this body so that the spin does not fade.
    steps(w, 50);
    EXPECT_NEAR(bodyOf(w, "Piece")->rotation(), 120.0f, 0.5f);
    EXPECT_NEAR(w.find("Piece")->transform().rotation().zDegrees(), 120.0f, 0.5f);
    EXPECT_EQ(w.find("Piece")->transform().position().z, 3.0f) << "depth is the object's own";
    EXPECT_EQ(w.find("Stiff")->transform().rotation().zDegrees(), 0.0f);
}

TEST(PhysicsBodies, ForceAcceleratesByMass) {
    TestWorld w;
    w.load(R"({"objects": [{"name": "Shot", "components": [{"type": "Rigidbody2D", "gravityScale": 0, "mass": 2},
      {"type": "BoxCollider2D", "size": [0.2, 0.2], "isTrigger": true}]},
      {"name": "Wheel", "position": [5, 0], "components": [{"type": "Rigidbody2D", "gravityScale": 0,
      "angularDamping": 0}, {"type": "CircleCollider2D"}]}]})");
    Rigidbody2D* rb = bodyOf(w, "Shot");
    rb->addForce({-10, 0});
    steps(w, 1);
    // Force over mass times the step: -10 / 2 * 0.02 = -0.1. The mass comes from the field and not
    // from the size of the small trigger box.
    EXPECT_NEAR(rb->velocity().x, -10.0f / 2.0f * 0.02f, 1e-5f);
    steps(w, 1);
    EXPECT_NEAR(rb->velocity().x, -0.1f, 1e-5f) << "a force lasts one step";
    rb->addForce({0, 4}, engine::ForceMode2D::Impulse);
    // An impulse changes the velocity at once, by 4 / 2 = 2, so no step is run before the check.
    EXPECT_NEAR(rb->velocity().y, 2.0f, 1e-5f);
    // Once more, with a torque in the same step: each lasts that one step again.
    rb->addForce({-10, 0});
    Rigidbody2D* wheel = bodyOf(w, "Wheel");
    wheel->addTorque(1);
    steps(w, 1);
    EXPECT_NEAR(rb->velocity().x, -0.2f, 1e-5f);
    // The wheel's inertia is not worked out here. The spin gained in one step is kept as the unit
    // for the later comparisons.
    const float spin = wheel->angularVelocity();
    EXPECT_GT(spin, 0.0f);
    steps(w, 2);
    EXPECT_NEAR(rb->velocity().x, -0.2f, 1e-5f) << "the second force lasted one step too";
    EXPECT_FLOAT_EQ(wheel->angularVelocity(), spin) << "and the torque";
    // A torque on its own lasts one step as well.
    wheel->addTorque(1);
    steps(w, 1);
    const float faster = wheel->angularVelocity();
    // The same torque for one more step adds the same amount again, so the spin doubles.
    EXPECT_NEAR(faster, 2 * spin, 1e-3f);
    steps(w, 2);
    EXPECT_FLOAT_EQ(wheel->angularVelocity(), faster);
}

// Neither body gets any weight from a shape: one has no collider and the other's has density 0.
// Both must still fall like any other body, reaching 9.81 * 0.2 = 1.962 units/s after ten steps.
TEST(PhysicsBodies, BodyWithoutDensityStillFallsWithItsMass) {
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "Bare", "components": [{"type": "Rigidbody2D", "mass": 3}]},
      {"name": "Light", "position": [5, 0], "components": [{"type": "Rigidbody2D"},
        {"type": "CircleCollider2D", "density": 0}]}]})");
    steps(w, 10);
    for (const char* name : {"Bare", "Light"}) {
        EXPECT_NEAR(bodyOf(w, name)->velocity().y, -9.81f * 0.2f, 1e-3f) << name;
        EXPECT_LT(w.find(name)->transform().position().y, -0.1f) << name;
    }
    // Asks the Box2D body itself, so the mass of 3 has to be set there and not just held in the
    // component's field.
    EXPECT_NEAR(bodyOf(w, "Bare")->box2dBody()->GetMass(), 3.0f, 1e-5f);
}

TEST(PhysicsBodies, BodyTypeReadsNamesAndNumbersAndReportsBadOnes) {
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "A", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}]},
      {"name": "B", "components": [{"type": "Rigidbody2D", "bodyType": 0}]}]})");
    EXPECT_EQ(bodyOf(w, "A")->bodyType, engine::BodyType::Kinematic);
    EXPECT_EQ(bodyOf(w, "B")->bodyType, engine::BodyType::Static);
    // The load has to throw, and the message must give a designer enough to find the mistake: the
    // file, the path to the value inside the JSON and the accepted names.
    try {
        w.load(R"({"objects": [{"name": "C", "components": [{"type": "Rigidbody2D", "bodyType": "Floating"}]}]})");
        FAIL() << "a bad body type must not load";
    } catch (const LoadFailure& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("test.json"), std::string::npos) << m;
        EXPECT_NE(m.find("/objects/0/components/0/bodyType"), std::string::npos) << m;
        EXPECT_NE(m.find("\"Static\", \"Kinematic\" or \"Dynamic\""), std::string::npos) << m;
    }
}

TEST(PhysicsBodies, BadNumbersFromCodeNeverReachBox2D) {
    TestWorld w;
    w.load(R"({"objects": [{"name": "A", "position": [1, 2], "components": [{"type": "Rigidbody2D"},
      {"type": "BoxCollider2D", "size": [0, 0]}]}]})");
    Rigidbody2D* rb = bodyOf(w, "A");
    // The bad values go in by different routes: a setter, two public fields and the transform, on
    // top of a box of zero size from the scene. The steps that follow must leave the body with a
    // finite position.
    rb->setVelocity({std::nanf(""), 1});
    rb->gravityScale = std::numeric_limits<float>::infinity();
    rb->mass = -5;
    w.find("A")->transform().setPosition({std::numeric_limits<float>::infinity(), 0, 0});
    steps(w, 3);
    Vec2 p = rb->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(p.x, 1.0f) << "an unusable position leaves the body where it was";
}

}  // namespace
