// What each moving enemy kind does on its own, in small stages with the real player: the flying
// chaser's two-axis chase, the patroller's turn at a wall, the route flier's ends, the hopper's
// leaps from the ground only, the summoned hopper that is no kill, and the self-destructing chaser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "enemy_fixture.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/enemy002.hpp"
#include "game/enemies/enemy005.hpp"
#include "game/enemies/enemy006.hpp"
#include "game/enemies/enemy008.hpp"
#include "game/enemies/enemy012.hpp"
#include "game/enemies/summon_enemy008.hpp"
#include "game/player/damage_value.hpp"

using engine::GameObject;
using engine::ObjectRef;

namespace enemy_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A wall two tiles high whose left face is at x = `left` (tiles of the Ground layer).
std::string wallAt(const std::string& name, float left) {
    // A tile map's position is its top left corner, so y = 2 with two rows of one unit puts the
    // wall's foot on the floor at y = 0.
    return R"({"name": ")" + name + R"(", "position": [)" + num(left) + R"(, 2], "components": [{"type": "TileMap",
        "rows": ["#", "#"], "palette": [{"char": "#", "tag": "Wall", "layer": "Ground"}]}]})";
}

float xOf(GameObject& go) { return go.transform().position().x; }
float yOf(GameObject& go) { return go.transform().position().y; }
// The sign of the x scale gives the direction: in these tests positive faces left and negative
// faces right. The size is the enemy's own scale, such as 0.7 for the flying chaser.
float facing(GameObject& go) { return go.transform().localScale().x; }

// --- Enemy002

TEST_F(EnemyTest, FlyingChaserClosesInOnBothAxesAtItsOwnScale) {
    // The bat starts 4 away on x and 5.3 on y with a FindDistance of 5. It gives chase all the
    // same, which shows that only the x distance decides.
    StageSetup s;
    s.playerX = 0;
    s.playerY = 0.7f;
    s.objects = placed("Bat", "Enemy002", 4, 6, R"({"type": "Enemy002", "Speed": 3, "FindDistance": 5})");
    load(s);
    GameObject& bat = object("Bat");
    // Taken after load(), whose own frame step has already moved the bat off its placed position.
    const float x0 = xOf(bat), y0 = yOf(bat);
    w.step(10);
    // Ten frames at 3 per second are 0.5 units sideways, and 0.8 of that, 0.4 units, downward.
    EXPECT_NEAR(xOf(bat), x0 - 3 * 10 * kDt, 1e-3f) << "sideways at Speed";
    EXPECT_NEAR(yOf(bat), y0 - 0.8f * 3 * 10 * kDt, 1e-3f) << "down at 0.8 Speed";
    EXPECT_EQ(bat.transform().localScale(), (engine::Vec3{0.7f, 0.7f, 1})) << "faces left at 0.7";

    // Directly above the player it only descends; it keeps the way it faced.
    movePlayer(xOf(bat), 0.7f);
    const float x1 = xOf(bat), y1 = yOf(bat);
    w.step(5);
    EXPECT_NEAR(xOf(bat), x1, 1e-4f);
    EXPECT_NEAR(yOf(bat), y1 - 0.8f * 3 * 5 * kDt, 1e-3f);
    EXPECT_FLOAT_EQ(facing(bat), 0.7f);

    // Below and to the right of the player: it rises and turns right.
    movePlayer(xOf(bat) - 3, yOf(bat) + 4);
    // Without gravity the player stays at the height it was just put at, so the bat keeps having a
    // target above it.
    object("Player_root").getComponent<engine::Rigidbody2D>()->setGravityScale(0);
    const float y2 = yOf(bat);
    w.step(5);
    EXPECT_GT(yOf(bat), y2);
    movePlayer(xOf(bat) + 3, yOf(bat) + 4);
    w.step(2);
    EXPECT_EQ(bat.transform().localScale(), (engine::Vec3{-0.7f, 0.7f, 1}));

    // Out of reach on x it hovers, however close in height.
    movePlayer(xOf(bat) + 5.5f, yOf(bat));
    // The player is now 5.5 away on x, beyond the FindDistance of 5, at the bat's own height. A
    // test on the height or on both axes loosely mixed would show up as movement.
    const engine::Vec3 p = bat.transform().position();
    w.step(10);
    EXPECT_NEAR(xOf(bat), p.x, 1e-4f);
    EXPECT_NEAR(yOf(bat), p.y, 1e-4f);
}

// --- Enemy005

TEST_F(EnemyTest, PatrollerStopsOneFrameStepAtAWallThenWalksBackFacingTheNewWay) {
    StageSetup s;
    // Far from both walls, so nothing but the walls can turn the beetle.
    s.playerX = -30;
    // Walking right (negative Speed) between walls at x 6 and x -6 (their inner faces at 6 and -5).
    s.objects = placed("Beetle", "Enemy005", 0, 0.55f, R"({"type": "Enemy005", "Speed": -3})") + "," +
                wallAt("WallRight", 6) + "," + wallAt("WallLeft", -6);
    load(s);
    GameObject& beetle = object("Beetle");
    beetle.transform().setLocalScale({-1, 1, 1});  // placed facing its way
    // Two rounds cover both walls: the first ends at the right one, the second at the left. The
    // beetle is not reset in between, so the second round also proves that the turn left it
    // walking properly.
    for (int turn = 0; turn < 2; ++turn) {
        const bool right = turn == 0;
        std::vector<float> xs{xOf(beetle)};
        int stopFrame = -1;
        // 400 frames are ample: at 0.05 a frame, even the 11 units between the walls take 220.
        for (int i = 1; i <= 400 && stopFrame < 0; ++i) {
            w.step();
            xs.push_back(xOf(beetle));
            // The frame of the turn shows as two equal positions in a row, because the beetle
            // stands for exactly one frame step.
            if (std::fabs(xs[i] - xs[i - 1]) < 1e-6f) stopFrame = i;
        }
        // Above 1 is needed because the next check reads xs at stopFrame - 2. It also catches the
        // -1 left when the beetle never stopped.
        ASSERT_GT(stopFrame, 1) << "turn " << turn;
        EXPECT_NEAR(xs[stopFrame - 1] - xs[stopFrame - 2], (right ? 3 : -3) * kDt, 1e-4f) << "walking up to the stop";
        EXPECT_EQ(facing(beetle), right ? 1.0f : -1.0f) << "faces the new way in the frame it stops";
        // The left wall's tile starts at x -6 and is one unit wide, so its inner face is at -5;
        // hence the + 5 for that side.
        EXPECT_LT(right ? 6 - xs[stopFrame] : xs[stopFrame] + 5, 1.3f) << "it stopped near the wall";
        w.step();
        EXPECT_NEAR(xOf(beetle) - xs[stopFrame], (right ? -3 : 3) * kDt, 1e-4f) << "one frame later it walks back";
        // Speed carries the direction in its sign, negative being to the right, so a turn is a
        // change of sign: -3 becomes 3 and then -3 again.
        EXPECT_FLOAT_EQ(component<game::Enemy005>("Beetle").Speed, right ? 3 : -3);
    }
}

// --- Enemy006

struct RouteCase {
    // The value written to the component: 0 moves on both axes, 1 across, 2 up and down, 3 not at
    // all.
    int movingType;
    bool movesAcross;
    bool movesUpDown;
};

class RouteFlier : public EnemyTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouteFlier, MovesOnlyAlongTheAxesItsMovingTypeGives) {
    StageSetup s;
    s.playerX = -30;
    // EndPoint's position counts from Route, so the path is 4 units across and 2 units up from (0,
    // 3).
    s.objects = R"({"name": "Route", "template": "Enemy006", "position": [0, 3], "overrides": {
        "Flier": {"components": [{"type": "Enemy006", "MovingType": )" +
                std::to_string(GetParam().movingType) + R"(, "HorizontalSpeed": 2, "VerticalSpeed": 1}]},
        "EndPoint": {"position": [4, 2]}}})";
    load(s);
    GameObject& flier = object("Flier");
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    bool facedRight = false;
    // 600 frames are 10 s. Either axis needs 2 s one way, 4 units at 2 and 2 units at 1, so both
    // ends are reached more than once.
    for (int i = 0; i < 600; ++i) {
        w.step();
        minX = std::min(minX, xOf(flier));
        maxX = std::max(maxX, xOf(flier));
        minY = std::min(minY, yOf(flier));
        maxY = std::max(maxY, yOf(flier));
        // Facing is collected over the whole run, since the flier may look left again when the
        // loop ends.
        facedRight = facedRight || facing(flier) == -1.0f;
    }
    // Each axis is checked twice, for nearly the full length and for no motion at all. A flier
    // that moves only part of the way fails both checks, whichever its type.
    EXPECT_EQ(maxX - minX > 3.9f, GetParam().movesAcross);
    EXPECT_EQ(maxX - minX < 1e-4f, !GetParam().movesAcross);
    EXPECT_EQ(maxY - minY > 1.9f, GetParam().movesUpDown);
    EXPECT_EQ(maxY - minY < 1e-4f, !GetParam().movesUpDown);
    EXPECT_EQ(facedRight, GetParam().movesAcross) << "only horizontal motion turns it";
    // The end is noticed after a step has been taken, so the flier may overshoot by one frame of
    // motion, 2 * kDt or about 0.033.
    EXPECT_LT(maxX, 4 + 2 * kDt + 1e-3f) << "never more than a step past its end";
    EXPECT_GT(minX, -2 * kDt - 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(MovingTypes, RouteFlier,
                         ::testing::Values(RouteCase{0, true, true}, RouteCase{1, true, false},
                                           RouteCase{2, false, true}, RouteCase{3, false, false}),
                         [](const testing::TestParamInfo<RouteCase>& i) {
                             return "Type" + std::to_string(i.param.movingType);
                         });

TEST_F(EnemyTest, RouteFlierStepsBackInTheFrameItReachesItsEndAndOnlyFlipsAtItsStart) {
    StageSetup s;
    s.playerX = -30;
    // 0.35 per frame step toward an end 1.05 away: the third step lands exactly on it.
    s.objects = R"({"name": "Route", "template": "Enemy006", "position": [0, 3], "overrides": {
        "Flier": {"components": [{"type": "Enemy006", "MovingType": 1, "HorizontalSpeed": 21}]},
        "EndPoint": {"position": [1.05, 0]}}})";
    load(s);  // one frame step: 0.35
    GameObject& flier = object("Flier");
    auto& e = component<game::Enemy006>("Flier");
    EXPECT_NEAR(xOf(flier), 0.35f, 1e-4f);
    EXPECT_FLOAT_EQ(facing(flier), -1) << "faces right toward EndPoint";
    w.step();
    EXPECT_NEAR(xOf(flier), 0.70f, 1e-4f);
    w.step();  // reaches 1.05, flips and steps back within the same frame step
    EXPECT_NEAR(xOf(flier), 0.70f, 1e-4f);
    // The position is the same as one frame earlier, so the flag and the facing are what prove
    // that the end was reached: 0.70 + 0.35 is 1.05, and the step back gives 0.70 again.
    EXPECT_FALSE(e.MovingRight);
    EXPECT_FLOAT_EQ(facing(flier), 1) << "ends the frame facing left";
    w.step();
    EXPECT_NEAR(xOf(flier), 0.35f, 1e-4f);
    w.step();  // back at StartPoint's x: only the flag flips
    EXPECT_NEAR(xOf(flier), 0, 1e-4f);
    // The start differs from the end: the flag has changed but no step to the right was taken, so
    // the flier rests at 0 and still faces left until the next frame.
    EXPECT_TRUE(e.MovingRight);
    EXPECT_FLOAT_EQ(facing(flier), 1);
    w.step();
    EXPECT_NEAR(xOf(flier), 0.35f, 1e-4f) << "moves right from the next frame step";
    EXPECT_FLOAT_EQ(facing(flier), -1);
    // A second round trip goes the same way.
    w.step(2);
    // From 0.35 the first of the two steps goes to 0.70, and the second touches 1.05 and comes
    // back. Only MovingRight tells the two apart.
    EXPECT_NEAR(xOf(flier), 0.70f, 1e-4f);
    EXPECT_FALSE(e.MovingRight);
}

// --- Enemy008 and SummonEnemy008

class Hopper : public EnemyTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The parameter serves both as template name and as component type, so the two have to be
    // spelled alike for a kind to join this suite.
    std::string kind() const { return GetParam(); }
    std::string hopperAt(float x, float y, const std::string& fields) const {
        return placed("Frog", kind(), x, y, R"({"type": ")" + kind() + R"(", )" + fields + "}");
    }
    float vy() { return object("Frog").getComponent<engine::Rigidbody2D>()->velocity().y; }
    bool grounded() {
        GameObject& f = object("Frog");
        // The two hoppers are separate component types with fields of the same name. The first
        // lookup gives null for a summon and the second one is then used unchecked, so a further
        // kind in the suite needs its own branch here.
        if (auto* e = f.getComponent<game::Enemy008>()) return e->grounded;
        return f.getComponent<game::SummonEnemy008>()->grounded;
    }
    // Returns a reference, because the tests also write to the timer.
    float& jumpTimer() {
        GameObject& f = object("Frog");
        if (auto* e = f.getComponent<game::Enemy008>()) return e->JumpTimer;
        return f.getComponent<game::SummonEnemy008>()->JumpTimer;
    }
    bool animatorGrounded() { return object("Frog").getComponent<engine::Animator>()->getBool("grounded"); }
};

TEST_P(Hopper, LeapsOnlyFromTheGroundWhenItsTimerHasRunOut) {
    // One unbroken run through fall, landing, leap and second landing; the later checks depend on
    // the state the earlier ones leave.
    StageSetup s;
    s.playerX = -4;
    s.playerY = 0.7f;
    // Dropped from a height with its timer already run out: no leap in the air.
    s.objects = hopperAt(0, 4, R"("Speed": 2, "FindDistance": 8, "JumpTime": 1, "JumpTimer": 0)");
    load(s);
    GameObject& frog = object("Frog");
    int frames = 0;
    // Read before each step, so the loop stops in the very frame the ground was found and the
    // leap's velocity is still fresh. 120 frames bound the fall.
    while (!grounded() && frames < 120) {
        EXPECT_LE(vy(), 0.01f) << "no leap while falling, frame " << frames;
        EXPECT_FALSE(animatorGrounded());
        w.step();
        ++frames;
    }
    ASSERT_TRUE(grounded());
    // The frame that found the ground set the leap toward the player (on its left).
    EXPECT_NEAR(vy(), 6, 0.5f) << "3 x Speed up";
    // The leap goes sideways too, toward the player at x = -4. The limit sits a little under
    // Speed, which is 2.
    EXPECT_LT(frog.getComponent<engine::Rigidbody2D>()->velocity().x, -1.5f);
    EXPECT_FLOAT_EQ(facing(frog), 1);
    EXPECT_NEAR(jumpTimer(), 1, 1e-4f) << "the timer restarts at JumpTime";
    w.step(3);
    EXPECT_FALSE(grounded());
    EXPECT_FALSE(animatorGrounded()) << "the animator follows the ground test";

    // In the air its timer runs out again; it leaps the first frame it is back on the ground.
    jumpTimer() = 0.05f;
    // 0.05 s is 3 frames, far less than the rest of the flight, so the timer is long spent at
    // landing. The hopper must then leap from the ground without waiting another JumpTime.
    int landed = stepUntil([&] { return grounded(); }, 180);
    ASSERT_GT(landed, 0);
    EXPECT_GT(vy(), 5) << "leapt in the frame it landed";
}

TEST_P(Hopper, StandingOnABoxCountsAsGround) {
    StageSetup s;
    s.playerX = 4;
    s.objects = R"({"name": "Crate", "tag": "Box", "layer": "Box", "position": [0, 0.5],
                    "components": [{"type": "BoxCollider2D", "size": [2, 1]}]},)" +
                hopperAt(0, 2, R"("Speed": 2, "FindDistance": 8, "JumpTime": 5, "JumpTimer": 0.5)");
    load(s);
    ASSERT_GT(stepUntil([&] { return grounded(); }, 120), 0);
    // The crate is centred at 0.5 and 1 high, so its top is at y = 1. The hopper's own position is
    // at its feet, which is why it stands at 1 here and at 0 on the floor.
    EXPECT_NEAR(yOf(object("Frog")), 1, 0.1f) << "on the box, not the floor";
    // The leap goes up at 3 x Speed, 6 here, so passing 5 can only come from a leap and not from
    // the landing.
    ASSERT_GT(stepUntil([&] { return vy() > 5; }, 60), 0) << "leaps from the box";
    EXPECT_FLOAT_EQ(facing(object("Frog")), -1) << "toward the player on its right";
}

TEST_P(Hopper, ItsTimerRunsOnlyWhileThePlayerIsNoticed) {
    StageSetup s;
    s.playerX = -20;
    s.objects = hopperAt(0, 0, R"("Speed": 2, "FindDistance": 8, "JumpTime": 1, "JumpTimer": 0.5)");
    load(s);
    w.step(60);
    EXPECT_NEAR(jumpTimer(), 0.5f, 1e-4f) << "out of reach: the timer stands";
    EXPECT_LT(std::fabs(vy()), 0.01f);
    movePlayer(-5, 0.7f);
    w.step(20);
    // Twenty frames take a third of a second off the 0.5, leaving about 0.17. The timer stays
    // above zero, so no leap disturbs this check.
    EXPECT_NEAR(jumpTimer(), 0.5f - 20 * kDt, 1e-3f);
    movePlayer(-20, 0.7f);
    // If the timer still ran, the remaining 0.17 s would be gone after 10 of these 30 frames.
    w.step(30);
    EXPECT_NEAR(jumpTimer(), 0.5f - 20 * kDt, 1e-3f) << "and stops again when the player leaves";
    // Level with the player, a run-out timer restarts without a leap.
    movePlayer(xOf(object("Frog")), 6);
    // Holds the player straight above the hopper. With no difference in x there is no side to leap
    // to, which is the case under test.
    object("Player_root").getComponent<engine::Rigidbody2D>()->setGravityScale(0);
    jumpTimer() = 0;
    w.step();
    // The timer is back at JumpTime although the vertical speed stays near zero: the restart
    // happens with or without a leap.
    EXPECT_NEAR(jumpTimer(), 1, 1e-4f);
    EXPECT_LT(std::fabs(vy()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Hopper, ::testing::Values("Enemy008", "SummonEnemy008"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

TEST_F(EnemyTest, ASummonShotDownByThePlayerCountsNoKillWhileAHopperDoes) {
    StageSetup s;
    s.playerX = -5;
    // A FindDistance of 0 keeps both from noticing the player, so they stay side by side in the
    // line of fire and do not leap over the bullets.
    s.objects = placed("Summon", "SummonEnemy008", 0, 0, R"({"type": "SummonEnemy008", "FindDistance": 0, "HP": 2})") +
                "," + placed("Hopper", "Enemy008", 0, 0, R"({"type": "Enemy008", "FindDistance": 0, "HP": 2})");
    load(s);
    ObjectRef summon(&object("Summon")), hopper(&object("Hopper"));
    w.stepSeconds(1.5f);  // past the start countdown
    // Pressed once and not released, so the player goes on shooting while stepUntil waits for both
    // targets to fall.
    player().ButtonShootDown();
    ASSERT_GT(stepUntil([&] { return !summon && !hopper; }, 600), 0);
    // Both die from the same bullets, so the count of one rests on the kind alone and not on how
    // they were killed.
    EXPECT_EQ(player().KillMonsters, 1) << "the hopper only";
    EXPECT_EQ(countNamed("Deadbody008"), 2) << "both leave a corpse";
}

TEST_F(EnemyTest, ASummonDiesOnTheClearBulletBoxAndAHopperDoesNot) {
    StageSetup s;
    s.playerX = -8;
    s.objects = placed("Summon", "SummonEnemy008", 0, 0, R"({"type": "SummonEnemy008", "FindDistance": 0})") + "," +
                placed("Hopper", "Enemy008", 3, 0, R"({"type": "Enemy008", "FindDistance": 0})") +
                R"(, {"name": "ClearBulletBox", "tag": "ClearBulletBox", "layer": "Trigger", "position": [30, 20],
                      "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [8, 3]}]})";
    load(s);
    w.step(10);
    // Handles are taken before the box moves, since looking the summon up by name would fail once
    // it is gone.
    ObjectRef summon(&object("Summon")), hopper(&object("Hopper"));
    // Centred at 1.5 and 8 wide, the box covers x from -2.5 to 5.5. The summon at 0 and the hopper
    // at 3 are both inside and the player at -8 is not, so a different outcome can only come from
    // the kind.
    object("ClearBulletBox").transform().setPosition({1.5f, 0.5f, 0});  // as at the player's death or clear
    w.step(3);
    EXPECT_FALSE(summon);
    EXPECT_TRUE(hopper);
    EXPECT_EQ(player().KillMonsters, 0);
    EXPECT_EQ(countNamed("Deadbody008"), 1);
}

// --- Enemy012

class SelfDestructTest : public EnemyTest {
protected:
    // This and enemy() look the bomb up by name at each call and dereference the result, so they
    // may be used only while it exists. Tests that outlive it hold an ObjectRef instead.
    GameObject& bomb() { return object("Bomb"); }
    game::Enemy012& enemy() { return component<game::Enemy012>("Bomb"); }
};

TEST_F(SelfDestructTest, TouchingThePlayerExplodesAtOnceAndCountsAKill) {
    StageSetup s;
    s.playerX = -8;
    // With no notice and 50 s on the clock, contact is the one thing that can set the bomb off
    // within this test.
    s.objects = placed("Bomb", "Enemy012", 0, 0, R"({"type": "Enemy012", "FindDistance": 0, "SelfDestructTime": 50})");
    load(s);
    ObjectRef ref(&bomb());
    const float hp = player().HP;
    const float blastDamage = 20;
    // Read now because the component goes away with the bomb.
    const float touchDamage = bomb().getComponent<game::DamageValue>()->AttackDamageValue;
    movePlayer(0, 0.7f);
    ASSERT_GT(stepUntil([&] { return !ref; }, 5), 0);
    EXPECT_EQ(player().KillMonsters, 1) << "the explosion counts as a kill";
    // The player's body and feet are two colliders that touch it in the same physics step: it
    // still goes off once.
    EXPECT_EQ(countNamed("Enemy012Blast"), 1);
    EXPECT_EQ(countNamed("EnemyDeathEffect"), 1);
    EXPECT_EQ(w.find("EnemyDeathEffect")->transform().localScale(), (engine::Vec3{2.5f, 2.5f, 1}));
    EXPECT_EQ(countNamed("Deadbody012"), 0) << "an explosion leaves no corpse";
    w.step(30);
    EXPECT_LT(player().HP, hp) << "the player is hurt";
    // The touch and the blast may each hurt the player once. HP below this bound would mean that
    // one of them was counted twice.
    EXPECT_GE(player().HP, hp - touchDamage - blastDamage);
    EXPECT_EQ(player().KillMonsters, 1);
}

TEST_F(SelfDestructTest, CountsDownOnlyOnceNoticedKeepsChasingOutOfReachAndGlowsRedInItsLastSecond) {
    StageSetup s;
    s.playerX = -12;
    // At height 8 the floating player is in reach on x but never touches the bomb, so the
    // countdown runs undisturbed. HitBack 0 keeps the later shot from shifting the bomb's
    // position.
    s.playerY = 8;
    s.playerFloats = true;
    s.objects = placed("Bomb", "Enemy012", 0, 0,
                       R"({"type": "Enemy012", "FindDistance": 5, "Speed": 1, "SelfDestructTime": 1.5, "HP": 100,
                           "HitBack": 0})");
    load(s);
    ObjectRef ref(&bomb());
    w.step(30);
    EXPECT_FLOAT_EQ(enemy().SelfDestructTime, 1.5f) << "not noticed: no count-down";
    EXPECT_FALSE(enemy().FindPlayer);

    movePlayer(-4, 8);
    w.step(12);  // 0.2 s of chasing
    EXPECT_TRUE(enemy().FindPlayer);
    // The countdown started in the frame of the notice: 12 frames are 0.2 s, so 1.5 becomes 1.3.
    EXPECT_NEAR(enemy().SelfDestructTime, 1.3f, 1e-3f);
    movePlayer(-30, 8);  // out of reach: the chase goes on
    const float x0 = xOf(bomb());
    player().BulletDamage = 1;
    shootAt({x0, 0.5f, 0});  // a hit does not reset the count-down
    w.step(12);
    EXPECT_TRUE(enemy().FindPlayer);
    // At Speed 1 the bomb covers about 0.2 in these 12 frames. Half of that is asked for, enough
    // to show it did not stop when the player left.
    EXPECT_LT(xOf(bomb()), x0 - 0.1f);
    EXPECT_NEAR(enemy().SelfDestructTime, 1.1f, 1e-3f);
    EXPECT_FLOAT_EQ(enemy().HP, 99);
    EXPECT_FLOAT_EQ(bomb().getComponent<engine::SpriteRenderer>()->color.g, 1) << "no glow before the last second";

    w.step(12);  // 0.9 s left
    const engine::SpriteRenderer* r = bomb().getComponent<engine::SpriteRenderer>();
    const float t = enemy().SelfDestructTime;
    ASSERT_LT(t, 1);
    // The tint and the added colour are both worked out from the time left. At t = 0.9 green and
    // blue drop to 0.9 and the added colour's alpha is 0.1, so the bomb turns redder as t nears 0.
    EXPECT_EQ(r->color, (engine::Color{1, t, t, 1}));
    EXPECT_EQ(r->material.getColor("_AddColor"), (engine::Color{1, t, t, 1 - t}));
    // About 0.9 s remain, which is 54 frames, inside the limit of 60.
    ASSERT_GT(stepUntil([&] { return !ref; }, 60), 0);
    EXPECT_EQ(countNamed("Enemy012Blast"), 1);
    EXPECT_EQ(player().KillMonsters, 1);
}

TEST_F(SelfDestructTest, InItsLastSecondTheGlowIsWhatShowsEvenRightAfterAHit) {
    StageSetup s;
    s.playerX = -4;
    s.playerY = 8;
    s.playerFloats = true;
    // The countdown starts inside the last second, so the glow is already on when the bullet
    // lands, and Speed 0 keeps the bomb where the bullet is put.
    s.objects = placed("Bomb", "Enemy012", 0, 0,
                       R"({"type": "Enemy012", "FindDistance": 5, "Speed": 0, "SelfDestructTime": 0.9, "HP": 100,
                           "HitBack": 0})");
    load(s);
    w.step(5);
    player().BulletDamage = 1;
    shootAt({0, 0.5f, 0});
    // Stops in the frame in which the HP drops, when the hit flash and the glow both want to write
    // _AddColor.
    ASSERT_GT(stepUntil([&] { return enemy().HP < 100; }), 0);
    const float t = enemy().SelfDestructTime;
    EXPECT_EQ(bomb().getComponent<engine::SpriteRenderer>()->material.getColor("_AddColor"),
              (engine::Color{1, t, t, 1 - t}))
        << "the frame step wrote the glow over the flash";
}

TEST_F(SelfDestructTest, ADesignerCountDownOfASecondOrLessGlowsBeforeItNoticesAnything) {
    StageSetup s;
    s.playerX = -30;
    s.objects = placed("Bomb", "Enemy012", 0, 0, R"({"type": "Enemy012", "FindDistance": 5, "SelfDestructTime": 0.8})");
    load(s);
    w.step(30);
    EXPECT_FLOAT_EQ(enemy().SelfDestructTime, 0.8f) << "no count-down before the notice";
    // The glow follows from the time left alone, not from FindPlayer: 0.8 gives green and blue of
    // 0.8 while the clock stands still.
    EXPECT_EQ(bomb().getComponent<engine::SpriteRenderer>()->color, (engine::Color{1, 0.8f, 0.8f, 1}));
}

TEST_F(SelfDestructTest, WithinATenthOfThePlayersXItStandsAndShotDownItLeavesACorpseNoBlast) {
    StageSetup s;
    // 0.05 from the bomb on x is under the tenth at which it stops walking. Without that margin it
    // would step to and fro across the player's x, as one step at Speed 2 is about 0.033.
    s.playerX = 0.05f;
    s.playerY = 8;
    s.playerFloats = true;
    s.objects = placed("Bomb", "Enemy012", 0, 0,
                       R"({"type": "Enemy012", "FindDistance": 5, "Speed": 2, "SelfDestructTime": 30, "HP": 1})");
    load(s);
    const float x0 = xOf(bomb());
    w.step(10);
    EXPECT_NEAR(xOf(bomb()), x0, 1e-4f);
    ObjectRef ref(&bomb());
    shootAt({x0, 0.5f, 0});
    ASSERT_GT(stepUntil([&] { return !ref; }), 0);
    // Death by a bullet takes the ordinary path with a corpse, and the blast stays out. Both ways
    // of ending count as a kill.
    EXPECT_EQ(countNamed("Enemy012Blast"), 0);
    EXPECT_EQ(countNamed("Deadbody012"), 1);
    EXPECT_EQ(player().KillMonsters, 1);
}

// --- Sounds

TEST_F(EnemyTest, EveryMovingKindIsHeardWhenItLeapsDiesOrGoesOff) {
    StageSetup s;
    s.playerX = -20;
    s.playerY = 8;
    s.playerFloats = true;
    s.objects = placed("Bat", "Enemy002", -5, 4, R"({"type": "Enemy002", "FindDistance": 0})") + "," +
                placed("Beetle", "Enemy005", 0, 0.55f, R"({"type": "Enemy005", "Speed": 0})") + "," +
                R"({"name": "Route", "template": "Enemy006", "position": [5, 4]},)" +
                placed("Frog", "Enemy008", 10, 0, R"({"type": "Enemy008", "FindDistance": 40, "JumpTimer": 0.1})") +
                "," + placed("Bomb", "Enemy012", 15, 0, R"({"type": "Enemy012", "FindDistance": 0})");
    load(s);
    // The frog's timer of 0.1 s runs out after 6 frames, so its first leap falls well inside these
    // 30. The player is 30 away on x, within its FindDistance of 40.
    w.step(30);
    EXPECT_EQ(plays("sfx_hop"), 1) << "the frog leapt once and croaked";
    // Starting from zero lets the later checks use plain totals, since the recorded counts are
    // never reset.
    EXPECT_EQ(plays("sfx_enemy_pop") + plays("sfx_enemy_death") + plays("sfx_self_destruct"), 0);

    // Setting HP to 0 directly makes the next frame step carry out the death, with no bullet whose
    // own sound could mix in.
    component<game::Enemy002>("Bat").HP = 0;
    component<game::Enemy006>("Flier").HP = 0;
    w.step();
    EXPECT_EQ(plays("sfx_enemy_pop"), 2) << "fliers pop";
    component<game::Enemy005>("Beetle").HP = 0;
    w.step();
    EXPECT_EQ(plays("sfx_enemy_death"), 1) << "walkers burst";
    // A spent clock sets the bomb off even though its FindDistance of 0 kept it from noticing
    // anyone.
    component<game::Enemy012>("Bomb").SelfDestructTime = 0;
    w.step();
    EXPECT_EQ(plays("sfx_self_destruct"), 1) << "the bomb goes off with its own crack";
}

// The fuse is heard once as the last second of a chase begins, never by a bomb glowing before it
// has noticed anyone, and once per bomb when two enter their last second in the same frame.
TEST_F(SelfDestructTest, TheFuseHissesOnceWhenTheLastSecondOfAChaseBegins) {
    StageSetup s;
    s.playerX = -30;
    s.playerY = 8;
    s.playerFloats = true;
    s.objects = placed("Bomb", "Enemy012", 0, 0,
                       R"({"type": "Enemy012", "FindDistance": 5, "Speed": 0, "SelfDestructTime": 1.2, "HP": 100})") +
                "," +
                placed("Other", "Enemy012", 1, 0,
                       R"({"type": "Enemy012", "FindDistance": 5, "Speed": 0, "SelfDestructTime": 1.2, "HP": 100})") +
                "," + placed("Idle", "Enemy012", 60, 0, R"({"type": "Enemy012", "FindDistance": 1, "SelfDestructTime": 0.5})");
    load(s);
    // Idle has 0.5 s on its clock and therefore glows through these frames, which is what makes
    // the silence below meaningful.
    w.step(30);
    EXPECT_EQ(heard("sfx_fuse"), 0) << "glowing before any notice is silent";
    // The player is now 3.5 from Bomb and 4.5 from Other, both within 5, so they notice it in the
    // same frame and their equal clocks stay in step.
    movePlayer(-3.5f, 8);
    // From 1.2 to 1 takes about 12 frames. Only Bomb's clock is watched, as Other's runs alongside
    // it.
    ASSERT_GT(stepUntil([&] { return enemy().SelfDestructTime <= 1; }, 30), 0);
    // heard() counts one-shots as well as a source's own clip, so the result does not depend on
    // which way the hiss is played.
    EXPECT_EQ(heard("sfx_fuse"), 2) << "both bombs, in the same frame, one hiss each";
    w.step(20);
    EXPECT_EQ(heard("sfx_fuse"), 2) << "not again in the same count-down";
    EXPECT_EQ(plays("sfx_self_destruct"), 0);
    // About 0.67 s, or 40 frames, are left, so the explosion must come within the limit. The last
    // check then shows that the fuse stayed at one hiss per bomb to the end.
    ASSERT_GT(stepUntil([&] { return plays("sfx_self_destruct") > 0; }, 60), 0);
    EXPECT_EQ(heard("sfx_fuse"), 2);
}

}  // namespace
}  // namespace enemy_test
