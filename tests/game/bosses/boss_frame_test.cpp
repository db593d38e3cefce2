// The boss frame, one table over the bosses that share it whole: what every boss shares, with the departures
// (Boss001's longer flash and single death effect) in the table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boss_fixture.hpp"
#include "game/player/player_controller.hpp"

namespace boss_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class BossFrameTest : public BossTest, public ::testing::WithParamInterface<BossKind> {
protected:
    const char* type() const { return GetParam().type; }
    void loadBoss(const std::string& fields) { loadArena(bossArena(type(), fields)); }
    float& hp() { return field<float>(type(), "HP"); }
    float maxHP() { return field<float>(type(), "MaxHP"); }
    // Enters the arena and waits until the battle-start delay has passed.
    void startBattle(float delay) {
        enterArena();
        w.stepSeconds(delay + 0.1f);
    }
    // Steps until the boss's HP falls; -1 if it has not after `limit` frames.
    int untilHurt(float before, int limit = 10) { return stepUntil([&] { return hp() < before; }, limit); }
};

TEST_P(BossFrameTest, DamageBeforeTheBattleStartDelayIsIgnoredEntirely) {
    loadBoss(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 1)");
    enterArena();
    w.stepSeconds(0.3f);
    EXPECT_TRUE(field<bool>(type(), "FindPlayer"));
    bulletAtBoss();
    burstAtBoss();
    w.step(6);
    EXPECT_FLOAT_EQ(hp(), 100) << "no HP lost during the delay";
    EXPECT_FLOAT_EQ(bossFlash(), 0) << "and no flash";

    w.stepSeconds(0.8f);
    bulletAtBoss();
    ASSERT_GT(untilHurt(100), 0);
    EXPECT_FLOAT_EQ(hp(), 100 - player().BulletDamage);
    // The flash ends in the frame step whose count (the hit's own frame included) reaches its
    // length: 2 frames for 0.03 s, 3 for 0.04 s.
    const int bulletFrames = static_cast<int>(std::ceil(GetParam().flashSeconds / kDt - 1e-4f));
    for (int i = 1; i < bulletFrames; ++i, w.step()) EXPECT_FLOAT_EQ(bossFlash(), 0.5f) << i;
    EXPECT_FLOAT_EQ(bossFlash(), 0);

    // A burst flashes brighter and 0.03 s longer.
    const float before = hp();
    burstAtBoss();
    ASSERT_GT(untilHurt(before), 0);
    EXPECT_FLOAT_EQ(hp(), before - 20);
    const int burstFrames = static_cast<int>(std::ceil((GetParam().flashSeconds + 0.03f) / kDt - 1e-4f));
    for (int i = 1; i < burstFrames; ++i, w.step()) EXPECT_FLOAT_EQ(bossFlash(), 0.8f) << i;
    EXPECT_FLOAT_EQ(bossFlash(), 0);
}

TEST_P(BossFrameTest, AnAbsenceOfMoreThanOneSecondHealsAndRestartsTheDelay) {
    loadBoss(R"("HP": 20, "MaxHP": 20, "BattleStartTime": 0.5)");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        startBattle(0.5f);
        const float before = hp();
        bulletAtBoss();
        ASSERT_GT(untilHurt(before), 0);
        const float damaged = hp();

        // Out for under a second: nothing changes, and the delay does not run again.
        leaveArena();
        w.stepSeconds(0.9f);
        EXPECT_FLOAT_EQ(hp(), damaged);
        enterArena();
        w.step(2);
        bulletAtBoss();
        EXPECT_GT(untilHurt(damaged), 0) << "still in battle after a short absence";

        // Out for longer: full HP, and on return the delay runs again.
        leaveArena();
        w.stepSeconds(1.2f);
        EXPECT_FLOAT_EQ(hp(), maxHP());
        enterArena();
        w.step(2);
        bulletAtBoss();
        EXPECT_EQ(untilHurt(maxHP(), 12), -1) << "the delay runs again after the away reset";
        leaveArena();
        w.stepSeconds(1.2f);
    }
}

TEST_P(BossFrameTest, HPIsClampedAndTheTextShowsHundredths) {
    loadBoss(R"("HP": 20, "MaxHP": 20, "BattleStartTime": 0)");
    w.step();
    EXPECT_EQ(hpText(), "2000 / 2000");
    hp() = 35;
    w.step();
    EXPECT_FLOAT_EQ(hp(), 20);
    hp() = 12.5f;
    w.step();
    EXPECT_EQ(hpText(), "1250 / 2000");
    // A burst far larger than what is left ends at exactly 0, shown as 0.
    startBattle(0);
    hp() = 0.5f;
    burstAtBoss();
    ASSERT_GT(stepUntil([&] { return boss() == nullptr; }), 0);
    EXPECT_EQ(hpText(), "0 / 2000");
}

TEST_P(BossFrameTest, TheBarSlidesRightAsHealthFalls) {
    loadBoss(R"("HP": 20, "MaxHP": 20, "BattleStartTime": 0)");
    enterArena();  // away, the boss would heal itself
    w.step(10);
    EXPECT_FLOAT_EQ(barX(), 0) << "at full health the bar stays home";
    hp() = 10;
    w.step();
    EXPECT_NEAR(barX(), 209 * 5 * kDt, 1e-3f) << "one frame eases a twelfth of the way";
    w.stepSeconds(3);
    EXPECT_NEAR(barX(), 209, 0.5f);
    hp() = 20;
    w.stepSeconds(3);
    EXPECT_NEAR(barX(), 0, 0.5f);
}

TEST_P(BossFrameTest, ABulletAndABurstInOneStepCountOneKillAndOneClear) {
    loadBoss(R"("HP": 20, "MaxHP": 20, "BattleStartTime": 0.2)");
    game::PlayerController& pc = player();
    pc.RankSBonus = 300;
    pc.RankABonus = 200;
    pc.RankBBonus = 100;
    pc.RankCBonus = 50;
    startBattle(0.2f);
    hp() = 0.5f;
    const int coins = gameManager().PlayerCoins;
    bulletAtBoss();
    burstAtBoss();
    ASSERT_GT(stepUntil([&] { return boss() == nullptr; }), 0);
    w.step(30);
    EXPECT_EQ(pc.KillMonsters, 1);
    EXPECT_TRUE(pc.isClear);
    EXPECT_EQ(gameManager().PlayerCoins, coins + pc.RankBonus) << "StageClear paid its bonus once";
    EXPECT_GT(pc.RankBonus, 0);
    EXPECT_EQ(countNamed(std::string(type()) + "DeathEffect"), GetParam().deathEffects);
}

TEST_P(BossFrameTest, ABossWithoutFullHitPointsEasesTowardAnEmptyBarNotNaN) {
    // MaxHP 0 is a fault of the scene; such a boss falls in its first frame step.
    enemy_test::StageSetup s;
    s.playerFloats = true;
    s.objects = bossArena(type(), R"("HP": 0, "MaxHP": 0, "BattleStartTime": 0)");
    w.load(enemy_test::stageScene(s));
    w.step();
    EXPECT_FALSE(std::isnan(barX()));
    EXPECT_NEAR(barX(), 418 * 5 * kDt, 1e-3f);
    EXPECT_EQ(hpText(), "0 / 0");
}

INSTANTIATE_TEST_SUITE_P(TheBosses, BossFrameTest,
                         ::testing::Values(BossKind{"Boss001", 0.04f, 1}, BossKind{"Boss002", 0.03f, 2},
                                           BossKind{"Boss003", 0.03f, 2}, BossKind{"Boss004", 0.03f, 2},
                                           BossKind{"Boss005", 0.03f, 2}),
                         [](const ::testing::TestParamInfo<BossKind>& i) { return std::string(i.param.type); });

}  // namespace
}  // namespace boss_test
