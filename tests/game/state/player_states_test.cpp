/*
 * Checks how GetPlayerStates turns the level fields of a GameManager into statistics and skill
 * flags. The tests set levels on a GameManager of their own, call GetPlayerStates and read the
 * derived fields, with no scene or save store involved. Statistics follow the level at each call,
 * up or down, while a skill flag stays set once a call has set it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/state/game_manager.hpp"

using game::GameManager;

namespace {

void setAllLevels(GameManager& gm, std::int32_t lv) {
    gm.PlayerMaxHPLV = gm.PlayerATKLV = gm.PlayerHurtTimeLV = gm.PlayerInvincibleTimeLV = gm.PlayerSpeedLV = lv;
    gm.PlayerDoubleJumpSkillLV = gm.PlayerBackJumpSkillLV = gm.PlayerSprintSkillLV = gm.PlayerAutoShootSkillLV =
        gm.PlayerEnergyBurstSkillLV = lv;
}

// The flag lists in the tests rely on this order: double jump, back jump, sprint, auto shoot,
// energy burst.
std::vector<bool> flags(const GameManager& gm) {
    return {gm.PlayerDoubleJumpSkill, gm.PlayerBackJumpSkill, gm.PlayerSprintSkill, gm.PlayerAutoShootSkill,
            gm.PlayerEnergyBurstSkill};
}

}  // namespace

TEST(PlayerStates, DerivedStatisticsFollowTheLevels) {
    struct Row {
        std::int32_t level;
        float maxHP, atk, hurt, invincible, speed;
        bool skills;
    };
    // From level 0 to 10 maximum HP gains 200, while hurt time is the one statistic that falls,
    // from 0.5 to 0.1.
    const Row rows[] = {
        {0, 100.0f, 1.0f, 0.5f, 1.0f, 10.0f, false},
        {10, 300.0f, 2.0f, 0.1f, 2.0f, 12.0f, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        GameManager gm;
        setAllLevels(gm, r.level);
        gm.GetPlayerStates();
        EXPECT_FLOAT_EQ(gm.PlayerMaxHP, r.maxHP);
        EXPECT_FLOAT_EQ(gm.PlayerATK, r.atk);
        EXPECT_FLOAT_EQ(gm.PlayerHurtTime, r.hurt);
        EXPECT_FLOAT_EQ(gm.PlayerInvincibleTime, r.invincible);
        EXPECT_FLOAT_EQ(gm.PlayerSpeed, r.speed);
        EXPECT_EQ(flags(gm), std::vector<bool>(5, r.skills));
    }
}

TEST(PlayerStates, EachSkillFlagFollowsItsOwnLevel) {
    GameManager gm;
    gm.PlayerSprintSkillLV = 1;
    gm.PlayerEnergyBurstSkillLV = 3;
    gm.GetPlayerStates();
    EXPECT_EQ(flags(gm), (std::vector<bool>{false, false, true, false, true}));
}

TEST(PlayerStates, ASkillFlagOnceSetIsNeverClearedByLoweringTheLevel) {
    GameManager gm;
    gm.PlayerDoubleJumpSkillLV = 1;
    gm.GetPlayerStates();
    EXPECT_TRUE(gm.PlayerDoubleJumpSkill);
    setAllLevels(gm, 0);
    gm.GetPlayerStates();
    EXPECT_TRUE(gm.PlayerDoubleJumpSkill);
    EXPECT_FLOAT_EQ(gm.PlayerMaxHP, 100.0f);  // the statistics do follow the level down
    gm.PlayerDoubleJumpSkillLV = -5;
    gm.GetPlayerStates();
    EXPECT_TRUE(gm.PlayerDoubleJumpSkill);
}

TEST(PlayerStates, ExtremeStoredLevelsGiveBoundedFiniteStatistics) {
    // The table above averages 20 HP a level. 107374182 x 20 = 2147483640 just fits 32 bits, but
    // not with the base of 100 added; -107374183 x 20 = -2147483660 is already below INT32_MIN.
    for (std::int32_t lv : {INT32_MAX, INT32_MIN, 107374182, -107374183}) {
        SCOPED_TRACE(lv);
        GameManager gm;
        setAllLevels(gm, lv);
        gm.GetPlayerStates();  // the sanitizer build checks that nothing overflows
        for (float v : {gm.PlayerMaxHP, gm.PlayerATK, gm.PlayerHurtTime, gm.PlayerInvincibleTime, gm.PlayerSpeed}) {
            EXPECT_TRUE(std::isfinite(v));
        }
        // As a float INT32_MAX rounds up to 2147483648, so a maximum HP of exactly that still
        // passes.
        EXPECT_LE(gm.PlayerMaxHP, static_cast<float>(INT32_MAX));
        EXPECT_GE(gm.PlayerMaxHP, static_cast<float>(INT32_MIN));
        // The sign follows the level: a huge level is a huge maximum HP, not a wrapped negative one.
        EXPECT_EQ(gm.PlayerMaxHP > 0, lv > 0);
    }
}
