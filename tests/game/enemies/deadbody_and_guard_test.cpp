/*
 * Tests what a corpse's pieces do after they appear, and how a guard's visible range and its own
 * distance test share one flag. Each test fills a StageSetup, loads it, advances the world in
 * fixed frames and reads components back. The corpse tests cover the random draw of speeds, flight
 * away from the player and removal when the time is up. The guard tests need a probe component,
 * because the flag set by the range is overwritten within the same frame and can't be seen from
 * outside.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy_fixture.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/deadbody_spray.hpp"
#include "game/enemies/enemy001.hpp"

using engine::GameObject;
using engine::ObjectRef;

namespace enemy_test {
namespace {

class DeadbodyTest : public EnemyTest {};

struct SprayCase {
    float playerX;  // the corpse appears at x = 0; its pieces lie between -0.2 and 0.25
    float direction;
};

class DeadbodySprayDirection : public DeadbodyTest, public ::testing::WithParamInterface<SprayCase> {};

TEST_P(DeadbodySprayDirection, PiecesFlyAwayFromThePlayerAndTheCorpseIsGoneAfterThreeQuarters) {
    StageSetup s;
    s.playerX = GetParam().playerX;
    s.playerY = 8;
    s.playerFloats = true;
    load(s);
    GameObject* corpse = spawn("Deadbody001", {0, 0, 0});
    // The raw pointers to the corpse and its pieces dangle once it is removed, so its
    // disappearance is tested through this reference.
    ObjectRef corpseRef(corpse);
    std::vector<GameObject*> pieces;
    std::vector<float> startX;
    for (GameObject* p : corpse->transform().children()) {
        if (p->getComponent<game::DeadbodySpray>()) {
            pieces.push_back(p);
            startX.push_back(p->transform().position().x);
        }
    }
    // Without pieces the loops below would pass without testing anything.
    ASSERT_FALSE(pieces.empty());
    for (GameObject* p : pieces) {
        const auto* spray = p->getComponent<game::DeadbodySpray>();
        // No frame has run yet, so these values must already be drawn when the corpse is created.
        EXPECT_GE(spray->SpeedX, 8);
        EXPECT_LE(spray->SpeedX, 15);
        EXPECT_GE(spray->SpeedY, 0);
        EXPECT_LE(spray->SpeedY, 5);
        EXPECT_FLOAT_EQ(spray->AliveTime, 0.75f);
    }
    w.step();
    for (GameObject* p : pieces) {
        const auto* spray = p->getComponent<game::DeadbodySpray>();
        const engine::Vec2 v = p->getComponent<engine::Rigidbody2D>()->velocity();
        EXPECT_FLOAT_EQ(v.x, GetParam().direction * spray->SpeedX);
        // Equality after a whole frame also shows that gravity has not changed the vertical speed.
        EXPECT_FLOAT_EQ(v.y, spray->SpeedY);
    }
    w.step(20);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // By now 21 frames, or 0.35 s, have passed. The slowest piece, at 8 units per second,
        // covers about 2.8 units, so 1.5 leaves a margin; the sign of direction makes both sides
        // count as positive.
        EXPECT_GT((pieces[i]->transform().position().x - startX[i]) * GetParam().direction, 1.5f) << i;
    }
    w.step(20);  // 41 frames: about 0.68 s
    ASSERT_TRUE(corpseRef);
    w.step(6);  // 47 frames: about 0.78 s
    EXPECT_FALSE(corpseRef);
    // The pieces must go with the corpse, not stay behind as loose objects.
    for (const auto& o : w.objects()) EXPECT_EQ(o->getComponent<game::DeadbodySpray>(), nullptr) << o->path();
}

INSTANTIATE_TEST_SUITE_P(PlayerSide, DeadbodySprayDirection,
                         // The last: level with the leftmost piece.
                         ::testing::Values(SprayCase{5, -1}, SprayCase{-5, 1}, SprayCase{-0.2f, 1}),
                         [](const testing::TestParamInfo<SprayCase>& i) {
                             // Names follow the position in the list above, so reordering the
                             // cases mislabels them, and a fourth would repeat PlayerLevel, which
                             // GoogleTest rejects.
                             return std::string(i.index == 0 ? "PlayerRight" : i.index == 1 ? "PlayerLeft" : "PlayerLevel");
                         });

TEST_F(DeadbodyTest, DesignerValuesAreDrawnAgainAtCreation) {
    StageSetup s;
    // Each authored value lies outside the drawn range, so keeping any of them fails a check: 100
    // is above 15, -100 is below 0 and 9 is not 0.75.
    s.objects = R"({"name": "Corpse", "children": [{"name": "Piece",
        "components": [{"type": "Rigidbody2D", "gravityScale": 0},
                       {"type": "DeadbodySpray", "SpeedX": 100, "SpeedY": -100, "AliveTime": 9}]}]})";
    load(s);
    const auto& spray = component<game::DeadbodySpray>("Piece");
    EXPECT_LE(spray.SpeedX, 15);
    EXPECT_GE(spray.SpeedY, 0);
    EXPECT_FLOAT_EQ(spray.AliveTime, 0.75f);
}

TEST_F(DeadbodyTest, AKillLeavesACorpseThatFliesAwayFromThePlayer) {
    StageSetup s;
    s.playerX = 6;
    s.playerY = 8;
    s.playerFloats = true;
    s.objects = placed("Walker", "Enemy001Guard", 0, 0, R"({"type": "Enemy001", "FindDistance": 0, "HP": 1})");
    load(s);
    w.step(10);
    shootAt({0, 0.7f, 0});
    ASSERT_GT(stepUntil([&] { return countNamed("Deadbody001Guard") == 1; }), 0);
    GameObject* corpse = w.find("Deadbody001Guard");
    ObjectRef corpseRef(corpse);
    w.step(10);
    for (GameObject* p : corpse->transform().children()) {
        // The player stands at x = 6, right of the corpse, so each child must move left. Every
        // child needs a Rigidbody2D here, since the pointer is used unchecked.
        EXPECT_LT(p->getComponent<engine::Rigidbody2D>()->velocity().x, 0) << p->name();
    }
    // Together with the 10 frames above this runs past the 0.75 s lifetime.
    w.stepSeconds(0.75f);
    EXPECT_FALSE(corpseRef);
}

// Reads the guard's FindPlayer after the physics step and before the guard's own frame step,
// which is where the visible range's word can be seen.
class GuardWatch : public engine::Component {
public:
    engine::ObjectRef guard;
    // Gets one entry per frame while the guard exists, newest last.
    std::vector<bool> seen;
    void update() override {
        if (GameObject* g = guard.get()) seen.push_back(g->getComponent<game::Enemy001>()->FindPlayer);
    }
};
// Registered during static initialisation, so the type name and its guard field can be used in the
// scene text below.
const auto regWatch = engine::registerComponent<GuardWatch>("EnemyTestGuardWatch").field<&GuardWatch::guard>("guard");

class GuardTest : public EnemyTest {
protected:
    // Starts the player 20 units away, outside the range, and lets the guard settle for 10 frames.
    // The watch is listed ahead of the guard, and its readings count only if it updates first.
    void loadGuard(float findDistance) {
        StageSetup s;
        s.playerX = -20;
        s.playerY = 0.7f;
        s.playerFloats = true;
        s.objects = R"({"name": "Watch", "components": [{"type": "EnemyTestGuardWatch", "guard": "Guard"}]},)" +
                    placed("Guard", "Enemy001Guard", 0, 0,
                           R"({"type": "Enemy001", "Speed": 3, "FindDistance": )" + num(findDistance) + "}");
        load(s);
        w.step(10);
    }
    std::vector<bool>& seen() { return component<GuardWatch>("Watch").seen; }
};

TEST_F(GuardTest, TheVisibleRangeReportsThePlayerComingAndGoing) {
    loadGuard(2);
    // Drops the readings taken while loading, so the wait below can end only on a new one. The
    // emptiness test must come first, as back() on an empty vector is undefined.
    seen().clear();
    movePlayer(-5, 0.7f);  // inside the range in front of it, beyond its FindDistance
    ASSERT_GT(stepUntil([&] { return !seen().empty() && seen().back(); }, 4), 0) << "told when the player walks in";
    // The guard's own distance test sets the flag again in the same frame step.
    EXPECT_FALSE(component<game::Enemy001>("Guard").FindPlayer);
    movePlayer(-20, 0.7f);
    w.step(3);
    EXPECT_FALSE(seen().back()) << "told when the player walks out";
}

TEST_F(GuardTest, BeingSeenByItsRangeDoesNotMakeAGuardChase) {
    loadGuard(2);
    const float x = object("Guard").transform().position().x;
    movePlayer(-5, 0.7f);
    // A guard that chased at speed 3 would cover 3 units in these 60 frames.
    w.step(60);
    EXPECT_NEAR(object("Guard").transform().position().x, x, 1e-3f);
    EXPECT_EQ(object("Guard").transform().localScale().x, 1.0f);
    // Within its own FindDistance it chases.
    movePlayer(x + 1.5f, 3);
    w.step(10);
    // Ten frames at speed 3 make 0.5 units, short of the player 1.5 away, so it has neither
    // arrived nor turned back.
    EXPECT_GT(object("Guard").transform().position().x, x + 0.3f);
}

TEST_F(GuardTest, TheRangeLooksWhereTheGuardFaces) {
    loadGuard(2);
    movePlayer(1.5f, 3);  // within reach on its right: it turns right and walks a little
    w.step(5);
    ASSERT_EQ(object("Guard").transform().localScale().x, -1.0f);
    // At distance 5 the guard's own test, with reach 2, can't notice the player. A range still
    // pointing left would miss it too, so a true reading proves the range turned with the guard.
    movePlayer(object("Guard").transform().position().x + 5, 0.7f);  // ahead of it now, out of reach
    seen().clear();
    ASSERT_GT(stepUntil([&] { return !seen().empty() && seen().back(); }, 4), 0);
}

}  // namespace
}  // namespace enemy_test
