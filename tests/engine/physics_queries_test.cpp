/*
 * Checks line casts, ray casts and overlap queries against a small scene laid out along the x
 * axis, and the loading of a layer mask from scene JSON. The query tests build their own world,
 * load a scene into it, sometimes switch off or move an object, then compare what a query returns
 * by object name. The shared scene gives known surfaces, so expected points can be worked out by
 * hand: moving a collider there changes the numbers in several tests. The mask test registers a
 * component of its own and reads the loaded value back from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/physics2d.hpp"
#include "support/fixture.hpp"

using engine::Collider2D;
using engine::GameObject;
using engine::Physics2D::lineCast;
using testing_support::LoadFailure;
using testing_support::TestWorld;

namespace {

void steps(TestWorld& w, int n) {
    for (int i = 0; i < n; ++i) w.runFrame(0.02f);
}

// Along the x axis: a trigger at 2, an enemy at 4, a box of ground at 6, a wall at 10.
const char* kLine = R"({"objects": [
  {"name": "Mist", "layer": "Ground", "position": [2, 0], "components": [{"type": "BoxCollider2D", "isTrigger": true}]},
  {"name": "Foe", "layer": "Enemy", "position": [4, 0], "components": [{"type": "CircleCollider2D", "radius": 0.5}]},
  {"name": "Block", "layer": "Ground", "position": [6, 0], "components": [{"type": "BoxCollider2D"}]},
  {"name": "Wall", "layer": "Ground", "position": [10, 0], "rotation": 45, "components": [
    {"type": "PolygonCollider2D", "points": [[-1, -1], [1, -1], [0, 1]]}]}
]})";

// Tests the hit before touching its collider, so a miss gives "nothing" and can be compared like
// any object name.
std::string nameOf(const engine::RaycastHit2D& h) { return h ? h.collider->gameObject().name() : "nothing"; }

TEST(PhysicsQueries, LineCastTakesTheNearestHitInTheMaskAndPassesThroughTriggers) {
    TestWorld w;
    w.load(kLine);
    const unsigned ground = engine::layerMask({"Ground"});
    const unsigned enemy = engine::layerMask({"Enemy"});
    struct Case {
        float fromX, toX;
        unsigned mask;
        const char* expected;
        float pointX;
    };
    // The expected points are the near faces: the circle at 4 with radius 0.5 is met at 3.5 from
    // the left, and the block around 6 at 5.5 from the left or 6.5 from the right.
    const Case cases[] = {
        {0, 20, engine::kAllLayers, "Foe", 3.5f},  // the trigger at 2 is passed through
        {0, 20, ground, "Block", 5.5f},             // the enemy is outside the mask
        {0, 20, enemy, "Foe", 3.5f},
        {8, 0, ground, "Block", 6.5f},             // from the other side
        {0, 3, engine::kAllLayers, "nothing", 0},   // ends before anything solid
        {7, 20, ground, "Wall", 0},                 // a turned triangle; the point is checked below
        {0, 20, 0u, "nothing", 0},
    };
    for (const Case& c : cases) {
        auto hit = lineCast(w, {c.fromX, 0}, {c.toX, 0}, c.mask);
        EXPECT_EQ(nameOf(hit), c.expected) << c.fromX << " to " << c.toX;
        // A pointX of 0 means the surface checks are skipped, so no case can expect a hit at x 0
        // exactly.
        if (hit && c.pointX != 0) {
            EXPECT_NEAR(hit.point.x, c.pointX, 1e-4f);
            EXPECT_NEAR(hit.distance, std::fabs(c.pointX - c.fromX), 1e-4f);
            // The fraction is a share of the whole cast, not a length: a hit at 3.5 on the way
            // from 0 to 20 gives 0.175. The normal below points back against the cast, so its sign
            // flips for the case that runs from 8 to 0.
            EXPECT_NEAR(hit.fraction, hit.distance / std::fabs(c.toX - c.fromX), 1e-5f);
            EXPECT_NEAR(hit.normal.x, c.toX > c.fromX ? -1.0f : 1.0f, 1e-4f);
        }
    }
    // Turned 45 degrees counterclockwise, the triangle's left edge crosses y 0 near x 9.53. The
    // bounds are looser than that, and the overlap test a hundredth further on ties the point to
    // the real surface.
    auto wall = lineCast(w, {7, 0}, {20, 0}, ground);
    ASSERT_TRUE(wall);
    EXPECT_GT(wall.point.x, 8.5f);
    EXPECT_LT(wall.point.x, 10.0f);
    EXPECT_TRUE(wall.collider->overlapPoint({wall.point.x + 0.01f, 0}));
}

TEST(PhysicsQueries, CastStartingInsideAColliderHitsItAtOnce) {
    TestWorld w;
    w.load(kLine);
    // The start at 6.2 lies inside the block, so the hit is the start itself at fraction 0. The
    // normal still faces against the cast: the closest face, at 6.5, would have given +1.
    auto hit = lineCast(w, {6.2f, 0}, {6.3f, 0}, engine::kAllLayers);
    EXPECT_EQ(nameOf(hit), "Block");
    EXPECT_EQ(hit.fraction, 0.0f);
    EXPECT_EQ(hit.point.x, 6.2f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-6f);
    // Starting inside a trigger is not a hit.
    EXPECT_EQ(nameOf(lineCast(w, {2, 0}, {2.2f, 0}, engine::kAllLayers)), "nothing");
    // A zero-length cast tests its point.
    EXPECT_EQ(nameOf(lineCast(w, {6, 0.2f}, {6, 0.2f}, engine::kAllLayers)), "Block");
}

TEST(PhysicsQueries, RayCastAndOverlapQueries) {
    TestWorld w;
    w.load(kLine);
    auto ray = engine::Physics2D::rayCast(w, {0, 0}, {3, 0}, 5.0f, engine::kAllLayers);
    EXPECT_EQ(nameOf(ray), "Foe");
    // This ray ends at x 3, half a unit short of the circle's edge.
    EXPECT_EQ(nameOf(engine::Physics2D::rayCast(w, {0, 0}, {1, 0}, 3.0f, engine::kAllLayers)), "nothing");
    EXPECT_EQ(engine::Physics2D::overlapPoint(w, {2, 0}), nullptr) << "triggers are left out unless asked for";
    Collider2D* mist = engine::Physics2D::overlapPoint(w, {2, 0}, engine::kAllLayers, true);
    ASSERT_NE(mist, nullptr);
    EXPECT_EQ(mist->gameObject().name(), "Mist");
    std::vector<Collider2D*> found;
    EXPECT_EQ(engine::Physics2D::overlapBoxAll(w, {4, 0}, {5, 1}, 0, engine::kAllLayers, true, found), 3);
    std::vector<std::string> names;
    for (Collider2D* c : found) names.push_back(c->gameObject().name());
    // The comparison covers order too; the expected order is both that of the scene and left to
    // right.
    EXPECT_EQ(names, (std::vector<std::string>{"Mist", "Foe", "Block"}));
    EXPECT_EQ(engine::Physics2D::overlapBox(w, {4, 2}, {1, 1}), nullptr);
}

TEST(PhysicsQueries, WorldWithoutCollidersHitsNothing) {
    TestWorld w;
    w.load(R"({"objects": [{"name": "Empty"}]})");
    EXPECT_FALSE(lineCast(w, {0, 0}, {10, 0}));
    EXPECT_EQ(engine::Physics2D::overlapPoint(w, {0, 0}), nullptr);
}

// No frame runs between a change and the next cast, so a query has to see a disabled collider or
// an inactive object at once, and see the object again as soon as it is active.
TEST(PhysicsQueries, SwitchedOffAndHiddenCollidersAreNotHit) {
    TestWorld w;
    w.load(kLine);
    w.find("Foe")->getComponent<Collider2D>()->setEnabled(false);
    EXPECT_EQ(nameOf(lineCast(w, {0, 0}, {20, 0})), "Block");
    GameObject* block = w.find("Block");
    block->setActive(false);
    EXPECT_EQ(nameOf(lineCast(w, {0, 0}, {20, 0})), "Wall");
    block->setActive(true);
    EXPECT_EQ(nameOf(lineCast(w, {0, 0}, {20, 0})), "Block");
}

TEST(PhysicsQueries, CastSeesWhereCodeMovedAColliderAfterTheStep) {
    TestWorld w;
    w.load(kLine);
    // At x 1 the block's near face is at 0.5, ahead of everything else. A query using its old
    // place would report Foe instead.
    w.find("Block")->transform().setPosition({1, 0, 0});
    steps(w, 1);
    EXPECT_EQ(nameOf(lineCast(w, {0, 0}, {20, 0})), "Block");
    EXPECT_NEAR(lineCast(w, {0, 0}, {20, 0}).point.x, 0.5f, 1e-4f);
}

// A game component with a mask field, as designers set one.
class MaskHolder : public engine::Component {
public:
    engine::LayerMask groundLayer;
};
// Runs during static initialisation, before the tests, so the loader already knows the type name
// and the field key when a scene uses them.
const auto regMask = engine::registerComponent<MaskHolder>("PhysicsTestMaskHolder")
                         .field<&MaskHolder::groundLayer>("groundLayer");

TEST(PhysicsQueries, LayerMaskFieldTakesNamesListsAndNumbers) {
    struct Case {
        const char* json;
        unsigned expected;
    };
    const unsigned groundBit = 1u << engine::layerFromName("Ground");
    const unsigned boxBit = 1u << engine::layerFromName("Box");
    // Each JSON text is pasted in unchanged, which is why a name carries its own quotes. The
    // number 6 sets bits 1 and 2, -1 sets all 32 bits, and an empty list sets none.
    const Case cases[] = {{R"("Ground")", groundBit}, {R"(["Ground", "Box"])", groundBit | boxBit}, {"6", 6u}, {"-1", 0xffffffffu}, {"[]", 0u}};
    for (const Case& c : cases) {
        TestWorld w;
        w.load(std::string(R"({"objects": [{"name": "P", "components": [{"type": "PhysicsTestMaskHolder", "groundLayer": )") +
               c.json + "}]}]}");
        EXPECT_EQ(w.find("P")->getComponent<MaskHolder>()->groundLayer.value, c.expected) << c.json;
    }
    TestWorld w;
    try {
        w.load(R"({"objects": [{"name": "P", "components": [{"type": "PhysicsTestMaskHolder", "groundLayer": ["Ground", "Lava"]}]}]})");
        FAIL() << "an unknown layer must not load";
    } catch (const LoadFailure& e) {
        std::string m = e.what();
        // The trailing 1 is the index within the list: "Ground" at 0 is valid, and the error must
        // point at the entry that failed, not just at the field.
        EXPECT_NE(m.find("/objects/0/components/0/groundLayer/1"), std::string::npos) << m;
        EXPECT_NE(m.find("no layer named \"Lava\""), std::string::npos) << m;
    }
}

}  // namespace
