// Each boss's own rules, beyond the frame: Boss001's attack periods, Boss002's bullet patterns,
// Boss003's states and hop limits, Boss004's shared timers, blizzard and summons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "engine/anim/animator.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/bosses/boss003.hpp"
#include "game/bosses/boss004.hpp"
#include "game/player/player_controller.hpp"

namespace boss_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

std::vector<engine::GameObject*> live(testing_support::TestWorld& w, const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (const auto& o : w.objects()) {
        if (o->name() == name && !o->isDestroyed()) out.push_back(o.get());
    }
    return out;
}

// Frames (counted from the call) in which the number of live `name` objects grew.
std::vector<int> creationFrames(testing_support::TestWorld& w, const std::string& name, int frames) {
    std::vector<int> at;
    std::size_t before = live(w, name).size();
    for (int f = 1; f <= frames; ++f) {
        w.step();
        const std::size_t now = live(w, name).size();
        if (now > before) at.push_back(f);
        before = now;
    }
    return at;
}

float degreesOf(const engine::GameObject* o) { return o->transform().rotation().zDegrees(); }

float angleGap(float a, float b) {
    float d = std::fmod(a - b + 540.0f, 360.0f) - 180.0f;
    return d;
}

// --- Boss001: a turret on two periods

class Boss001Rules : public BossTest {
protected:
    void loadTurret(const std::string& fields) { loadArena(bossArena("Boss001", fields)); }
};

TEST_F(Boss001Rules, TheBallWaitsForTheDelayThenFiresAtOnceAndEveryPeriod) {
    loadTurret(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 5, "AttackTime": 2, "AttackTime2": 1000)");
    enterArena();
    const std::vector<int> balls = creationFrames(w, "Boss001Ball", 60 * 10);
    ASSERT_GE(balls.size(), 3u);
    EXPECT_NEAR(balls[0], 5 * 60, 2) << "nothing for the first 5 s, then one at once";
    EXPECT_NEAR(balls[1] - balls[0], 2 * 60, 1);
    EXPECT_NEAR(balls[2] - balls[1], 2 * 60, 1);
}

TEST_F(Boss001Rules, EqualPeriodsFireBothShotsInTheSameFrame) {
    loadTurret(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0, "AttackTime": 1.5, "AttackTime2": 1.5)");
    enterArena();
    std::size_t balls = 0, lasers = 0;
    int both = 0;
    for (int f = 0; f < 200; ++f) {
        w.step();
        const std::size_t b = live(w, "Boss001Ball").size(), l = live(w, "Boss001Laser").size();
        if (b > balls && l > lasers) ++both;
        EXPECT_EQ(b > balls, l > lasers) << "frame " << f;
        balls = b;
        lasers = l;
    }
    EXPECT_GE(both, 2);
}

TEST_F(Boss001Rules, AShortAbsenceKeepsTheTimersAndALongOneRestartsThem) {
    loadTurret(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0, "AttackTime": 3, "AttackTime2": 1000)");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        enterArena();
        w.stepSeconds(2);
        leaveArena();
        w.stepSeconds(0.5f);
        enterArena();
        // One more second of presence makes the three.
        std::vector<int> balls = creationFrames(w, "Boss001Ball", 90);
        ASSERT_FALSE(balls.empty());
        EXPECT_NEAR(balls[0], 60, 2);
        // Away for longer: the timer starts over, so the next ball needs 3 s again.
        w.stepSeconds(1);
        leaveArena();
        w.stepSeconds(1.5f);
        enterArena();
        balls = creationFrames(w, "Boss001Ball", 200);
        ASSERT_FALSE(balls.empty());
        EXPECT_NEAR(balls[0], 180, 2);
        leaveArena();
        w.stepSeconds(1.5f);
    }
}

TEST_F(Boss001Rules, TheBallIgnoresTheAimAndTheLaserFollowsIt) {
    loadTurret(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0, "AttackTime": 1, "AttackTime2": 1)");
    enterArena();
    ASSERT_GT(stepUntil([&] { return !live(w, "Boss001Ball").empty(); }, 80), 0);
    engine::GameObject* ball = live(w, "Boss001Ball").front();
    engine::GameObject* laser = live(w, "Boss001Laser").front();
    const engine::Transform& muzzle = *&boss()->transform().find("Muzzle")->transform();
    EXPECT_NEAR(degreesOf(ball), 0, 1e-3f) << "the turret's own rotation";
    EXPECT_NEAR(std::fabs(angleGap(degreesOf(laser), muzzle.rotation().zDegrees())), 0, 0.5f);
    EXPECT_GT(std::fabs(angleGap(muzzle.rotation().zDegrees(), 0)), 10) << "the player is well off the turret's axis";
    EXPECT_NEAR(laser->transform().position().x, muzzle.position().x, 1e-3f);
}

// --- Boss002: patterns from working copies

class Boss002Rules : public BossTest {};

TEST_F(Boss002Rules, AFanLeavesFiveBulletsTurnedFromTheMuzzleAndNoWorkingCopy) {
    loadArena(bossArena("Boss002", R"("HP": 100, "MaxHP": 100)"));
    for (int fan = 1; fan <= 2; ++fan) {
        const std::size_t before = live(w, "Boss002Leaf").size();
        ASSERT_EQ(w.callOperation(*boss(), "Boss002.Attack1"), 1);
        w.step();
        const std::vector<engine::GameObject*> leaves = live(w, "Boss002Leaf");
        ASSERT_EQ(leaves.size(), before + 5) << "only the five bullets of the fan remain";
        const float aim = boss()->transform().find("Muzzle")->transform().rotation().zDegrees();
        const float turns[] = {0, 35, -70, -35, 70};
        for (int i = 0; i < 5; ++i) {
            const engine::GameObject* b = leaves[before + i];
            EXPECT_NEAR(std::fabs(angleGap(degreesOf(b), aim + turns[i])), 0, 2.0f) << i;
            EXPECT_FLOAT_EQ(b->transform().localScale().x, 2);
            EXPECT_FLOAT_EQ(b->transform().localScale().y, 2);
        }
        w.stepSeconds(0.5f);
    }
}

TEST_F(Boss002Rules, AVolleyLeavesThreeBulletsAtWorldOffsetsFromTheMuzzle) {
    loadArena(bossArena("Boss002", R"("HP": 100, "MaxHP": 100)"));
    const engine::Vec3 m = boss()->transform().find("Muzzle")->transform().position();
    ASSERT_EQ(w.callOperation(*boss(), "Boss002.Attack2"), 1);
    const std::vector<engine::GameObject*> leaves = live(w, "Boss002Leaf");
    ASSERT_EQ(leaves.size(), 4u) << "three bullets and the working copy until the frame ends";
    w.step();
    const std::vector<engine::GameObject*> after = live(w, "Boss002Leaf");
    ASSERT_EQ(after.size(), 3u);
    const float ys[] = {2.5f, 1.5f, 0.5f};
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(after[i]->transform().position().y, m.y + ys[i], 0.2f) << i;
}

TEST_F(Boss002Rules, ThePathAnimationFightsWhileFoundAndGoesHomeAfterTheAwayReset) {
    loadArena(bossArena("Boss002", R"("HP": 100, "MaxHP": 100)"));
    engine::Animator& path = *boss()->getComponent<engine::Animator>();
    const engine::Vec3 home = bossAt();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(path.currentStateName(), "Idle");
        enterArena();
        w.step(3);
        EXPECT_EQ(path.currentStateName(), "Battle");
        // Its dash carries it across the arena (the player held in place against knock-backs).
        for (int f = 0; f < 288; ++f) {
            enterArena();
            w.step();
        }
        EXPECT_LT(bossAt().x, home.x - 10);
        leaveArena();
        w.stepSeconds(0.8f);
        EXPECT_EQ(path.currentStateName(), "Battle") << "attacks already running go on for a second";
        w.stepSeconds(0.4f);
        EXPECT_EQ(path.currentStateName(), "Idle");
        w.step(2);
        EXPECT_NEAR(bossAt().x, home.x, 1e-3f);
        w.stepSeconds(1);
    }
}

// --- Boss003: its own state machine in its arena, x 150 to 186 with the floor at y 0

class Boss003Rules : public BossTest {
protected:
    // A floor under the arena, and the boss at `x` in it with the discovery area over it all.
    void loadColossus(float x, const std::string& fields) {
        const std::string floor = R"({"name": "ArenaFloor", "position": [140, 0], "components": [{"type": "TileMap", "rows": [")" +
                                  std::string(50, '#') + R"("], "palette": [{"char": "#", "tag": "Wall", "layer": "Ground"}]}]})";
        loadArena(bossArena("Boss003", fields, x, 150, floor, 36));
        // The enemy fixture's own floor ends at x 40; the player floats anyway.
    }
    game::Boss003& colossus() { return *boss()->getComponent<game::Boss003>(); }
    engine::Vec2 velocity() { return boss()->getComponent<engine::Rigidbody2D>()->velocity(); }
};

TEST_F(Boss003Rules, TheStatesFollowInTheirOrderAndTimes) {
    loadColossus(176, R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0)");
    w.step(20);  // settled on the floor
    movePlayer(165, 9);
    // The first slam comes 3.5 s after discovery.
    // Hits knock the floating player about; it is put back each frame so it stays in the arena.
    auto held = [&](auto done) {
        return [this, done] {
            movePlayer(165, 9);
            return done();
        };
    };
    const int toSlam = stepUntil(held([&] { return colossus().BossState == 1; }), 300);
    EXPECT_NEAR(toSlam, 210, 2);
    // Its arrow stands at y 10.75 above where the player is.
    ASSERT_GT(stepUntil(held([&] { return !live(w, "Boss003Arrow").empty(); }), 60), 0);
    EXPECT_FLOAT_EQ(live(w, "Boss003Arrow").front()->transform().position().y, game::Boss003::kWarningArrowY);
    EXPECT_NEAR(live(w, "Boss003Arrow").front()->transform().position().x, 165, 0.01f);
    const int toHops = stepUntil(held([&] { return colossus().BossState == 2; }), 200);
    EXPECT_GT(toHops, 0);
    // Six triple shots 1.5 s apart end the hops.
    std::vector<int> shots;
    std::size_t fired = live(w, "Boss003Fire").size();
    for (int f = 1; f <= 600 && colossus().BossState == 2; ++f) {
        movePlayer(165, 9);
        w.step();
        const std::size_t now = live(w, "Boss003Fire").size();
        if (now > fired) shots.push_back(f);
        fired = now;
    }
    ASSERT_EQ(colossus().BossState, 3);
    ASSERT_GE(shots.size(), 6u);
    EXPECT_NEAR(shots[0], 90, 2);
    EXPECT_NEAR(shots[5] - shots[0], 5 * 90, 8);
    // The barrage lasts 9 s, then the slam again.
    const int back = stepUntil(held([&] { return colossus().BossState == 1; }), 700);
    EXPECT_NEAR(back, 9 * 60, 3);
}

TEST_F(Boss003Rules, AnAwayResetPutsItBackWhereItStartedInStateZero) {
    loadColossus(176, R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0)");
    w.step(20);
    const engine::Vec3 home = bossAt();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        movePlayer(165, 9);
        ASSERT_GT(stepUntil([&] { return colossus().BossState == 2; }, 400), 0);
        movePlayer(120, 9);
        w.stepSeconds(1.1f);
        EXPECT_EQ(colossus().BossState, 0);
        EXPECT_FLOAT_EQ(colossus().BossStateTimer, 0);
        EXPECT_NEAR(bossAt().x, home.x, 0.01f);
        w.step(30);
    }
}

struct HopCase {
    float bossX;
    float playerDx;  // player x minus boss x
    float hopVx;
};

class Boss003Hop : public Boss003Rules, public ::testing::WithParamInterface<HopCase> {};

TEST_P(Boss003Hop, HopsAwayFromThePlayerOnlyWithinTheLimits) {
    const HopCase& c = GetParam();
    loadColossus(c.bossX, R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0, "BossState": 2)");
    // The body rests on the floor; only x matters.
    movePlayer(c.bossX + c.playerDx, 9);
    float vx = -99;
    ASSERT_GT(stepUntil(
                  [&] {
                      if (velocity().y > 10) vx = velocity().x;
                      return vx != -99;
                  },
                  100),
              0);
    EXPECT_FLOAT_EQ(vx, c.hopVx);
    // Facing: level counts as on the left (scale 1), for the hop as on the right.
    EXPECT_FLOAT_EQ(boss()->transform().localScale().x, c.playerDx > 0 ? -1.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Limits, Boss003Hop,
                         ::testing::Values(HopCase{159, 5, 0}, HopCase{160, 5, -5}, HopCase{176, -5, 5},
                                           HopCase{176.5f, -5, 0}, HopCase{165, 0, -5}, HopCase{159.5f, 0, 0}),
                         [](const ::testing::TestParamInfo<HopCase>& i) { return "case" + std::to_string(i.index); });

// --- Boss004: switches run by the path animation's events

class Boss004Rules : public BossTest {
protected:
    // The path animation is held, so only the test switches abilities on.
    void loadCaster(const std::string& more = "") {
        const std::string blizzard = R"({"name": "Blizzard", "active": false})";
        loadArena(bossArena("Boss004",
                            R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0, "BlizzardEffect": "Blizzard"}, {"type": "Animator", "speed": 0)",
                            10, 0, more.empty() ? blizzard : blizzard + ", " + more));
    }
    game::Boss004& caster() { return *boss()->getComponent<game::Boss004>(); }
};

struct Shot {
    int frame;
    float degrees;
};

// The stream bullets created over `frames` frames; fails if any frame creates more than one.
// The player is put back in the arena each frame, whatever the bullets' knock-back.
std::vector<Shot> streamShots(testing_support::TestWorld& w, int frames) {
    std::vector<Shot> shots;
    for (int f = 1; f <= frames; ++f) {
        const std::size_t before = live(w, "Boss004Shard").size();
        w.find("Player_root")->transform().setPosition({5, 9, 0});
        w.step();
        const std::vector<engine::GameObject*> now = live(w, "Boss004Shard");
        EXPECT_LE(now.size(), before + 1) << "more than one bullet in frame " << f;
        if (now.size() > before) shots.push_back({f, degreesOf(now.back())});
    }
    return shots;
}

// Degrees the stream's direction turns per second, between its second and third bullets.
float turnRate(const std::vector<Shot>& s) {
    return angleGap(s[2].degrees, s[1].degrees) / ((s[2].frame - s[1].frame) * kDt);
}

TEST_F(Boss004Rules, StreamAndFanShareTheirTimersSoTogetherNoFanIsFired) {
    loadCaster();
    enterArena();
    w.step(5);
    caster().isAttack001 = true;
    std::vector<Shot> shots = streamShots(w, 60);
    ASSERT_GE(shots.size(), 10u) << "a bullet every few frames";
    EXPECT_NEAR(turnRate(shots), 300, 1) << "alone, the stream turns at 300 degrees a second";

    caster().isAttack002 = true;
    shots = streamShots(w, 120);
    ASSERT_GE(shots.size(), 10u);
    EXPECT_NEAR(turnRate(shots), 600, 2) << "with the fan on too, the clock runs twice as fast";

    // The fan alone fires five at once (while older stream bullets run out, one at most a frame).
    caster().isAttack001 = false;
    std::size_t before = live(w, "Boss004Shard").size();
    ASSERT_GT(stepUntil(
                  [&] {
                      movePlayer(5, 9);
                      const std::size_t now = live(w, "Boss004Shard").size();
                      const bool fan = now + 1 >= before + 5;
                      before = now;
                      return fan;
                  },
                  60),
              0);
}

TEST_F(Boss004Rules, ARestartedStreamContinuesItsTurn) {
    loadCaster();
    enterArena();
    w.step(5);
    ASSERT_EQ(w.callOperation(*boss(), "Boss004.Attack001Start"), 1);
    const std::vector<Shot> first = streamShots(w, 72);
    ASSERT_EQ(w.callOperation(*boss(), "Boss004.Attack001End"), 1);
    w.stepSeconds(1);
    EXPECT_FALSE(caster().isAttack001);
    ASSERT_EQ(w.callOperation(*boss(), "Boss004.Attack001Start"), 1);
    const std::vector<Shot> again = streamShots(w, 20);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(again.empty());
    // The clock stood still while the stream was off, so the turn goes on from the last bullet.
    const float step = angleGap(first[2].degrees, first[1].degrees);
    EXPECT_NEAR(angleGap(again.front().degrees, first.back().degrees), step, 1.0f);
    EXPECT_GT(first.back().degrees, 300 * 1.1f) << "72 frames of stream turn past 330 degrees";
}

struct WindCase {
    float timeScale;
    float pushPerSecond;
};

class Boss004Wind : public Boss004Rules, public ::testing::WithParamInterface<WindCase> {};

TEST_P(Boss004Wind, TheBlizzardPushesRightOnlyAtTheNormalPace) {
    loadCaster();
    enterArena();
    w.step(5);
    ASSERT_EQ(w.callOperation(*boss(), "Boss004.BlizzardStart"), 1);
    EXPECT_TRUE(object("Blizzard").activeSelf());
    w.setTimeScale(GetParam().timeScale);
    const float x0 = object("Player_root").transform().position().x;
    w.step(60);
    w.setTimeScale(1);
    EXPECT_NEAR(object("Player_root").transform().position().x - x0, GetParam().pushPerSecond, 0.07f);
    // Leaving releases the player in the first frame the area reports it gone (a 60 Hz frame
    // may run no physics step, so that can be the second).
    leaveArena();
    w.step(2);
    EXPECT_FALSE(caster().isBlizzard);
    EXPECT_FALSE(w.findIncludingInactive("Blizzard")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(TimeScales, Boss004Wind,
                         ::testing::Values(WindCase{1, 50 * 0.06f}, WindCase{0, 0}, WindCase{2, 0}),
                         [](const ::testing::TestParamInfo<WindCase>& i) { return "case" + std::to_string(i.index); });

TEST_F(Boss004Rules, SummonsArriveWithALightAndNeverCountAsKills) {
    loadCaster();
    enterArena();
    w.step(5);
    const engine::Vec3 m = boss()->transform().find("Muzzle")->transform().position();
    ASSERT_EQ(w.callOperation(*boss(), "Boss004.Summon001"), 1);
    ASSERT_EQ(w.callOperation(*boss(), "Boss004.Summon002"), 1);
    const std::vector<engine::GameObject*> summons = live(w, "SummonEnemy008");
    ASSERT_EQ(summons.size(), 2u);
    EXPECT_EQ(live(w, "SummonLight").size(), 2u);
    EXPECT_NEAR(summons[0]->transform().position().x, m.x, 1e-3f);
    EXPECT_FLOAT_EQ(summons[0]->transform().localScale().x, -1) << "Summon001 mirrors the creature";
    EXPECT_NEAR(summons[1]->transform().position().x, m.x + 20, 1e-3f);
    EXPECT_FLOAT_EQ(summons[1]->transform().localScale().x, 1) << "Summon002 keeps the template's scale";
    // Shot down, neither counts.
    for (int i = 0; i < 120 && !live(w, "SummonEnemy008").empty(); ++i) {
        for (engine::GameObject* s : live(w, "SummonEnemy008")) shootAt(s->transform().position() + engine::Vec3{0, 0.4f, 0});
        w.step(3);
    }
    EXPECT_TRUE(live(w, "SummonEnemy008").empty());
    EXPECT_EQ(player().KillMonsters, 0);
}

}  // namespace
}  // namespace boss_test
