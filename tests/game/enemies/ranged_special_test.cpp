// The shielded shooter's phases (Enemy010), the ring turret's ring (Enemy013), the bursting
// body's tint and burst (Enemy004) and the dasher's lock, mark and dash (Enemy009), on the real
// templates with the real player, frame by frame at 60 Hz.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/core/handle.hpp"
#include "game/enemies/enemy004.hpp"
#include "game/enemies/enemy009.hpp"
#include "game/enemies/enemy010.hpp"
#include "game/enemies/enemy013.hpp"
#include "ranged_fixture.hpp"

using engine::GameObject;
using engine::ObjectRef;

namespace enemy_test {
namespace {

bool inState(GameObject& go, const char* state) { return go.getComponent<engine::Animator>()->isInState(state); }

// ---------------------------------------------------------------- Enemy010

class ShieldTest : public RangedTest {
protected:
    void stage(const std::string& fields = "", float x = 0) {
        StageSetup s;
        s.playerX = x + 5;  // on its right: its shots fly left, away from the player
        s.playerY = 3;
        s.playerFloats = true;
        s.objects = placed("Golem", "Enemy010", x, 0, fields.empty() ? "" : R"({"type": "Enemy010", )" + fields + "}") +
                    "," + burst(4);
        load(s);  // this first frame step noticed the player
    }
    game::Enemy010& golem() { return component<game::Enemy010>("Golem"); }
};

TEST_F(ShieldTest, TheCycleGuardsChargesFiresAndStartsOverTwiceInARow) {
    stage();
    ASSERT_TRUE(golem().FindPlayer);
    EXPECT_TRUE(golem().isDefence) << "the shield is up from creation";
    EXPECT_TRUE(inState(object("Golem"), "Guard"));
    std::vector<int> down, up, shots, charged, fired;
    bool shield = true;
    bool charging = false, firing = false;
    std::size_t bullets = 0;
    for (int f = 1; f <= 430; ++f) {
        w.step();
        if (golem().isDefence != shield) (golem().isDefence ? up : down).push_back(f);
        shield = golem().isDefence;
        if (made("Enemy010Bullet").size() > bullets) shots.push_back(f);
        bullets = made("Enemy010Bullet").size();
        const bool c = inState(object("Golem"), "Charge"), x = inState(object("Golem"), "Fire");
        if (c && !charging) charged.push_back(f);
        if (x && !firing) fired.push_back(f);
        charging = c;
        firing = x;
    }
    // 3.5 s cycles: shield down past 2 s, shot at 3 s, up again at the first step after 3.5 s.
    expectNear(down, {121, 331}, "shield down");
    expectNear(shots, {180, 390}, "shots");
    expectNear(up, {211, 421}, "shield up");
    expectNear(charged, {121, 331}, "\"Charge\"");
    expectNear(fired, {180, 390}, "\"Attack\"");
    EXPECT_TRUE(inState(object("Golem"), "Guard")) << "\"Defence\" with the new cycle";
    EXPECT_EQ(oneShots("sfx_golem_shot"), (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(plays("sfx_charge"), 2) << "the charge sound once per charge";
}

TEST_F(ShieldTest, AGolemAwayFromTheOriginStaysWhereItStandsThroughTwoShots) {
    // Its shot pose once set the golem's own place to the origin of its parent for half a
    // second of every cycle: a golem in a level flickered to the level's start and back.
    stage("", 40);
    ASSERT_TRUE(golem().FindPlayer);
    float lowest = 40, highest = 40;
    int shots = 0;
    std::size_t bullets = 0;
    for (int f = 1; f <= 430; ++f) {
        w.step();
        const float x = object("Golem").transform().position().x;
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
        if (made("Enemy010Bullet").size() > bullets) ++shots;
        bullets = made("Enemy010Bullet").size();
    }
    ASSERT_EQ(shots, 2) << "two shots were fired";
    EXPECT_NEAR(lowest, 40, 1e-3f);
    EXPECT_NEAR(highest, 40, 1e-3f);
}

TEST_F(ShieldTest, BulletsDoNothingWhileTheShieldIsUpAndHurtOnceItIsDown) {
    stage(R"("HP": 20)");
    player().BulletDamage = 3;
    w.stepSeconds(1);
    ASSERT_TRUE(golem().isDefence);
    shootAt({0, 0.7f, 0});
    ASSERT_GT(stepUntil([&] { return countNamed("PlayerBullet") == 0; }), 0) << "the bullet is used up on it";
    EXPECT_FLOAT_EQ(golem().HP, 20) << "and does nothing";
    EXPECT_FLOAT_EQ(flashAlpha(object("Golem")), 0) << "no flash either";

    // A burst gets through the shield.
    moveTo("Burst", {0, 0.7f, 0});
    ASSERT_GT(stepUntil([&] { return golem().HP < 20; }), 0);
    EXPECT_FLOAT_EQ(golem().HP, 16);
    park("Burst");

    // In the charge the shield is down: the same bullet costs BulletDamage and flashes.
    ASSERT_GT(stepUntil([&] { return !golem().isDefence; }, 120), 0);
    shootAt({0, 0.7f, 0});
    ASSERT_GT(stepUntil([&] { return golem().HP < 16; }), 0);
    EXPECT_FLOAT_EQ(golem().HP, 13);
    EXPECT_FLOAT_EQ(flashAlpha(object("Golem")), 0.5f);
    EXPECT_NEAR(object("Golem").transform().position().x, 0, 1e-3f) << "no knock-back";
}

TEST_F(ShieldTest, AStartingTimerOf2_5BeginsTheFirstCycleInTheCharge) {
    stage(R"("Timer": 2.5)");
    w.step();
    EXPECT_FALSE(golem().isDefence);
    EXPECT_TRUE(inState(object("Golem"), "Charge"));
    ASSERT_GT(stepUntil([&] { return !made("Enemy010Bullet").empty(); }), 0);
    EXPECT_TRUE(golem().isDefence == false);
    EXPECT_NEAR(golem().Timer, 3.0f, 1.0f / 60);
}

// ---------------------------------------------------------------- Enemy013

class RingTest : public RangedTest {
protected:
    void stage(float findDistance = 8) {
        StageSetup s;
        s.playerX = -4;
        s.playerY = 4;  // up and to the left
        s.playerFloats = true;
        s.objects = placed("Ring", "Enemy013", 0, 0, R"({"type": "Enemy013", "FindDistance": )" + num(findDistance) + "}");
        load(s);
    }
    GameObject& ring() { return object("Ring"); }
    GameObject& muzzle() { return *ring().transform().find("Muzzle"); }
    GameObject& charge() { return *ring().transform().find("ChargeEffect"); }
    float toPlayer() {
        return headingBetween(muzzle().transform().position(), object("Player_root").transform().position());
    }
    // Checks a ring just fired: twelve bullets at the muzzle, 30 degrees apart in creation
    // order, the first at the player.
    void expectRing(const char* which) {
        std::vector<GameObject*> bullets = made("Enemy013Bullet");
        ASSERT_EQ(bullets.size(), 12u) << which;
        const float first = heading(*bullets[0]);
        EXPECT_NEAR(angleGap(first, toPlayer()), 0, 0.05f) << which << ": the first flies straight at the player";
        for (int i = 0; i < 12; ++i) {
            EXPECT_NEAR(angleGap(heading(*bullets[i]), first + 30.0f * i), 0, 0.05f) << which << " #" << i;
            EXPECT_NEAR(engine::distance(bullets[i]->transform().position(), muzzle().transform().position()), 0,
                        0.2f);
        }
    }
};

TEST_F(RingTest, AimsBeforeItHasSeenThePlayer) {
    stage(2);
    EXPECT_FALSE(component<game::Enemy013>("Ring").FindPlayer);
    EXPECT_NEAR(angleGap(heading(muzzle()), toPlayer()), 0, 0.05f);
    w.stepSeconds(4);
    EXPECT_TRUE(made("Enemy013Bullet").empty());
    EXPECT_FALSE(charge().activeSelf());
}

TEST_F(RingTest, ChargesThenFiresTwelveBulletsOneAtThePlayerEveryThreeSeconds) {
    stage();
    ASSERT_TRUE(component<game::Enemy013>("Ring").FindPlayer);
    // Waiting until 1.5 s, charging until 2.5 s.
    w.step(89);
    EXPECT_FALSE(charge().activeSelf());
    w.step(2);
    EXPECT_TRUE(charge().activeSelf());
    EXPECT_TRUE(inState(ring(), "Charge"));
    EXPECT_EQ(plays("sfx_charge"), 1) << "the halo sounds as it appears";
    w.step(57);
    EXPECT_TRUE(made("Enemy013Bullet").empty()) << "nothing before 2.5 s";
    ASSERT_GT(stepUntil([&] { return !made("Enemy013Bullet").empty(); }, 3), 0);
    expectRing("first ring");
    EXPECT_FALSE(charge().activeSelf());
    EXPECT_TRUE(inState(ring(), "Fire"));
    EXPECT_EQ(oneShots("sfx_ring_wind"), (std::vector<float>{0.5f}));

    // The cycle starts over at 3 s; the next ring aims where the player is then.
    movePlayer(3, 6);
    ASSERT_GT(stepUntil([&] { return made("Enemy013Bullet").empty(); }, 200), 0) << "the first ring flies out";
    const int frames = stepUntil([&] { return !made("Enemy013Bullet").empty(); }, 200);
    ASSERT_GT(frames, 0);
    expectRing("second ring");
    EXPECT_EQ(oneShots("sfx_ring_wind").size(), 2u);
    EXPECT_EQ(plays("sfx_charge"), 2);
}

// ---------------------------------------------------------------- Enemy004

class BurstingBodyTest : public RangedTest {
protected:
    void stage(const std::string& fields, float rotation = 0) {
        StageSetup s;
        s.playerX = -7;
        s.objects = R"({"name": "Sack", "template": "Enemy004", "position": [0, 0.65], "rotation": )" + num(rotation) +
                    R"(, "components": [{"type": "Enemy004", )" + fields + "}]}";
        load(s);
    }
    GameObject& sack() { return object("Sack"); }
    engine::SpriteRenderer& look() { return *sack().getComponent<engine::SpriteRenderer>(); }
};

TEST_F(BurstingBodyTest, EachFlashEndsInARedderTintByTheHitPointsLeft) {
    stage(R"("HP": 10, "MAXHP": 10)");
    player().BulletDamage = 2.5f;
    struct Step {
        float hp;
        float r;
    };
    for (const Step& st : {Step{7.5f, 0.75f}, Step{5.0f, 0.5f}}) {
        shootAt({0, 0.7f, 0});
        ASSERT_GT(stepUntil([&] { return component<game::Enemy004>("Sack").HP <= st.hp; }), 0);
        // During the flash: the light flash, the sprite's colour from before.
        EXPECT_EQ(look().material.getColor("_AddColor"), (engine::Color{1, 1, 1, 0.5f}));
        w.step();
        EXPECT_EQ(look().color, (engine::Color{1, st.r, st.r, 1})) << "HP " << st.hp;
        EXPECT_EQ(look().material.getColor("_AddColor"), (engine::Color{1, st.r, st.r, 1 - st.r}));
        w.step(10);
        EXPECT_EQ(look().color, (engine::Color{1, st.r, st.r, 1})) << "the tint stays until the next flash ends";
    }
    EXPECT_NEAR(sack().transform().position().x, 0, 1e-4f) << "no knock-back";
}

TEST_F(BurstingBodyTest, ItsDeathBurstsIntoEightWorldDirectionsThenItsEffectAndCorpse) {
    stage(R"("HP": 2, "MAXHP": 2)", 20);  // turned: the burst keeps to the world's directions
    player().BulletDamage = 2;
    ObjectRef ref(&sack());
    const engine::Vec3 where = sack().transform().position();
    shootAt({0, 0.7f, 0});
    ASSERT_GT(stepUntil([&] { return !ref; }), 0);
    // All in the one frame step of the death.
    std::vector<GameObject*> bullets = made("Enemy004Bullet");
    ASSERT_EQ(bullets.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(angleGap(heading(*bullets[i]), 45.0f * i), 0, 0.05f) << i;
        EXPECT_NEAR(engine::distance(bullets[i]->transform().position(), where), 0, 0.2f) << i;
    }
    ASSERT_EQ(countNamed("Enemy004BurstEffect"), 1);
    EXPECT_EQ(w.find("Enemy004BurstEffect")->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(countNamed("Deadbody004"), 1);
    EXPECT_EQ(player().KillMonsters, 1);
}

TEST_F(BurstingBodyTest, AMaxHPOfZeroIsReportedInsteadOfDividedBy) {
    expectEnemyFaults = true;
    stage(R"("HP": 10, "MAXHP": 0)");
    shootAt({0, 0.7f, 0});
    ASSERT_GT(stepUntil([&] { return component<game::Enemy004>("Sack").HP < 10; }), 0);
    w.step(2);
    EXPECT_EQ(look().color, (engine::Color{1, 1, 1, 1})) << "no tint from a division by zero";
    bool reported = false;
    for (const auto& e : logs.entries()) reported = reported || e.text.find("MAXHP is 0") != std::string::npos;
    EXPECT_TRUE(reported);
}

// ---------------------------------------------------------------- Enemy009

class DasherTest : public RangedTest {
protected:
    void stage(float px, float py, const std::string& extra = "") {
        StageSetup s;
        s.playerX = px;
        s.playerY = py;
        s.playerFloats = true;
        s.objects = placed("Dasher", "Enemy009", 0, 2,
                           R"({"type": "Enemy009", "LockingMark": "Mark")" + extra + "}") +
                    "," + placed("Mark", "LockingMark", 0, 2) + "," + toucher("Water", "Water", "", "Water");
        load(s);
    }
    game::Enemy009& dasher() { return component<game::Enemy009>("Dasher"); }
    engine::Vec3 at() { return object("Dasher").transform().position(); }
    engine::Vec3 mark() { return object("Mark").transform().position(); }
};

TEST_F(DasherTest, WaitsLocksMarksAndDashesTwiceInARow) {
    stage(-4, 0.7f);
    game::Enemy009& d = dasher();
    ASSERT_TRUE(d.FindPlayer);
    ASSERT_FLOAT_EQ(d.IdleTime, 1.6f);
    ASSERT_FLOAT_EQ(d.LockTime, 0.9f);
    ASSERT_FLOAT_EQ(d.Speed, 9);
    GameObject& self = object("Dasher");

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // The wait: 1 s before the first lock (counting from the notice frame), IdleTime after.
        const int waited = stepUntil([&] { return d.isLocking; }, 200);
        EXPECT_NEAR(waited, round == 0 ? 59 : 96, 1);
        EXPECT_EQ(oneShots("sfx_lock_on"), std::vector<float>(round + 1, 1.0f)) << "once per lock, full volume";
        EXPECT_TRUE(inState(self, "Lock"));
        EXPECT_EQ(self.transform().localScale().x, 1) << "facing the player on its left";
        EXPECT_FLOAT_EQ(d.IdleTimer, d.IdleTime);

        // The player moves during the lock (never onto the dasher: a hurt player would drift
        // off, floating); the mark goes where the player is at its end.
        const engine::Vec3 target{at().x - 3, 1.2f, 0};
        movePlayer(target.x, target.y);
        const engine::Vec3 before = at();
        const int locked = stepUntil([&] { return d.isDash; }, 100);
        EXPECT_NEAR(locked, 54, 1) << "LockTime 0.9 s";
        EXPECT_NEAR(mark().x, target.x, 1e-4f);
        EXPECT_NEAR(mark().y, target.y, 1e-4f);
        EXPECT_FALSE(d.isLocking);
        EXPECT_FLOAT_EQ(d.LockTimer, d.LockTime);
        EXPECT_EQ(oneShots("sfx_dash"), std::vector<float>(round + 1, 1.0f));
        EXPECT_TRUE(inState(self, "Dash"));
        // The first move was in the frame of the lock, toward the mark: 9 / 60 on x, 0.8 of
        // that on y, and a step that passes the mark is walked back.
        auto stepped = [](float from, float to, float step) {
            if (from < to) from += step;
            if (from > to) from -= step;
            return from;
        };
        EXPECT_NEAR(at().x, stepped(before.x, target.x, 9.0f / 60), 1e-3f);
        EXPECT_NEAR(at().y, stepped(before.y, target.y, 0.8f * 9.0f / 60), 1e-3f);

        // The dash goes to the mark, not to the player, who has flown up out of the way.
        movePlayer(target.x, 9);
        ASSERT_GT(stepUntil([&] { return !d.isDash; }, 100), 0);
        EXPECT_LE(std::fabs(at().x - mark().x), 0.5f);
        EXPECT_LE(std::fabs(at().y - mark().y), 0.5f);
        EXPECT_FLOAT_EQ(d.IdleTimer, d.IdleTime);
        EXPECT_TRUE(inState(self, "Idle"));
        movePlayer(-4 + at().x, 0.7f);  // back to 4 units on its left for the next round
    }
}

TEST_F(DasherTest, ALockAndADashRunToTheirEndWithThePlayerGoneButTheWaitDoesNot) {
    stage(-4, 0.7f);
    game::Enemy009& d = dasher();
    ASSERT_GT(stepUntil([&] { return d.isLocking; }, 100), 0);
    movePlayer(-20, 0.7f);  // far beyond FindDistance
    ASSERT_GT(stepUntil([&] { return d.isDash; }, 100), 0) << "the lock ends all the same";
    EXPECT_FALSE(d.FindPlayer);
    EXPECT_NEAR(mark().x, -20, 1e-4f);
    movePlayer(30, 9);  // and away from the mark too
    ASSERT_GT(stepUntil([&] { return !d.isDash; }, 300), 0) << "so does the dash";
    EXPECT_NEAR(at().x, -20, 0.5f);
    const float idle = d.IdleTimer;
    w.stepSeconds(3);
    EXPECT_FLOAT_EQ(d.IdleTimer, idle) << "the wait counts only while the player is noticed";
    EXPECT_FALSE(d.isLocking);
}

TEST_F(DasherTest, AMarkWithinHalfAUnitEndsTheDashInTheFrameOfTheLock) {
    stage(1.5f, 2, R"(, "IdleTimer": 0.1, "LockTime": 0.2)");
    game::Enemy009& d = dasher();
    ASSERT_GT(stepUntil([&] { return d.isLocking; }, 30), 0);
    // The player steps next to it only for the frame that ends the lock, before its
    // knock-back can move it.
    w.step(3);
    ASSERT_TRUE(d.isLocking);
    d.LockTimer = 0.01f;
    movePlayer(0.3f, 2.2f);
    w.step();
    ASSERT_FALSE(d.isLocking);
    EXPECT_NEAR(mark().x, 0.3f, 1e-4f);
    EXPECT_FALSE(d.isDash) << "arrived in the same frame step";
    EXPECT_EQ(oneShots("sfx_dash").size(), 1u);
    EXPECT_FLOAT_EQ(d.IdleTimer, d.IdleTime);
    EXPECT_TRUE(inState(object("Dasher"), "Idle"));
}

TEST_F(DasherTest, WaterEndsItInTheContactHandlerWithItsCorpseAtItsOwnScale) {
    stage(-6, 0.7f, R"(, "IdleTimer": 1000)");
    ObjectRef ref(&object("Dasher"));
    moveTo("Water", at());
    w.step();
    ASSERT_FALSE(ref);
    EXPECT_EQ(player().KillMonsters, 1);
    ASSERT_EQ(countNamed("Deadbody009"), 1);
    EXPECT_EQ(w.find("Deadbody009")->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_EQ(w.find("EnemyDeathEffect")->transform().localScale(), (engine::Vec3{2, 2, 1}));
}

}  // namespace
}  // namespace enemy_test
