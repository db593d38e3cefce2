// Each boss arena won headless by the real program from the save a player would have by that
// boss (the upgrades the economy pays for by then), driven by the input script beside this
// file (found with tools/boss_scripts/boss_script_search.py, whose loadouts match these).
// The outcome is read from the summary line and the save file the clear wrote.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "program_run.hpp"

namespace {

struct ArenaCase {
    int arena;
    int stage;  // the boss stage the arena stands for
    long frames;
    std::vector<std::pair<const char*, int>> loadout;
    const char* endsIn = nullptr;  // the scene the script ends in when it leaves the arena (null: the arena)
};

std::string arenaName(int n) {
    std::string s = std::to_string(n);
    return "BossArena" + std::string(3 - s.size(), '0') + s;
}

void PrintTo(const ArenaCase& c, std::ostream* os) { *os << arenaName(c.arena); }

class BossArenaRun : public ::testing::TestWithParam<ArenaCase> {
protected:
    void writeSave(const ArenaCase& c) {
        engine::SaveStore save;
        ASSERT_TRUE(save.open(dir_.file(engine::kSaveFileName)));
        for (const auto& [key, value] : c.loadout) save.setInt(key, value);
        save.setInt("GameSetting_Language", 0);
        ASSERT_TRUE(save.flush());
        save.close();
    }
    store_test::TempDir dir_;
};

TEST_P(BossArenaRun, TheScriptWinsTheFightAndTheClearIsRecordedOnce) {
    const ArenaCase& c = GetParam();
    writeSave(c);
    const std::string name = arenaName(c.arena);
    const e2e::ProgramRun r =
        e2e::runProgram("--headless --frames " + std::to_string(c.frames) + " --input " +
                        e2e::script("boss_arena" + name.substr(9) + "_win.txt") + " --save-dir " + dir_.path() +
                        " --watch Player_root.PlayerController.KillMonsters --watch-every 30");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(e2e::errorLines(r.output).empty()) << r.output;
    EXPECT_NE(r.output.find("scene=" + std::string(c.endsIn ? c.endsIn : name)), std::string::npos) << r.output;
    // The run goes on well past the defeat: the boss counts once and alone (the end scene has no player).
    if (!c.endsIn) {
        EXPECT_NE(r.output.find("clear=1 kills=1 "), std::string::npos) << r.output;
    }
    EXPECT_NE(r.output.find("KillMonsters=1"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("KillMonsters=2"), std::string::npos) << r.output;

    engine::SaveStore store;
    ASSERT_TRUE(store.open(dir_.file(engine::kSaveFileName)));
    const std::string slot = std::to_string(c.stage);
    EXPECT_NE(store.getString("playerStageRankRecord_" + slot), "") << "the clear was not recorded";
    EXPECT_GT(store.getFloat("playerStageTimeRecord_" + slot), 0.0f);
    EXPECT_EQ(store.getInt("playerUnlockID"), c.stage + 1);
    EXPECT_GT(store.getInt("PlayerCoins"), 0);
}

// The loadouts: what ranking "A" in every earlier stage buys (S = 150 + 40 x stage, A about
// 70 % of it), spent the way a player would, skills first.
INSTANTIATE_TEST_SUITE_P(
    Arenas, BossArenaRun,
    ::testing::Values(
        ArenaCase{1, 3, 4200,
                  {{"PlayerMaxHPLV", 1}, {"PlayerDoubleJumpSkillLV", 1}, {"playerUnlockID", 3}}},
        ArenaCase{2, 6, 7800,
                  {{"PlayerMaxHPLV", 2}, {"PlayerATKLV", 2}, {"PlayerHurtTimeLV", 1}, {"PlayerSpeedLV", 1},
                   {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1}, {"playerUnlockID", 6}}},
        ArenaCase{3, 9, 7800,
                  {{"PlayerMaxHPLV", 3}, {"PlayerATKLV", 4}, {"PlayerHurtTimeLV", 2}, {"PlayerInvincibleTimeLV", 1},
                   {"PlayerSpeedLV", 2}, {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1},
                   {"PlayerBackJumpSkillLV", 1}, {"PlayerEnergyBurstSkillLV", 1}, {"playerUnlockID", 9}}},
        ArenaCase{4, 12, 7800,
                  {{"PlayerMaxHPLV", 5}, {"PlayerATKLV", 6}, {"PlayerHurtTimeLV", 2}, {"PlayerInvincibleTimeLV", 1},
                   {"PlayerSpeedLV", 2}, {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1},
                   {"PlayerBackJumpSkillLV", 1}, {"PlayerAutoShootSkillLV", 1}, {"PlayerEnergyBurstSkillLV", 1},
                   {"playerUnlockID", 12}}},
        ArenaCase{5, 15, 7800,
                  {{"PlayerMaxHPLV", 7}, {"PlayerATKLV", 8}, {"PlayerHurtTimeLV", 3}, {"PlayerInvincibleTimeLV", 2},
                   {"PlayerSpeedLV", 3}, {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1},
                   {"PlayerBackJumpSkillLV", 1}, {"PlayerAutoShootSkillLV", 1}, {"PlayerEnergyBurstSkillLV", 1},
                   {"playerUnlockID", 15}}},
        ArenaCase{6, 18, 9000,
                  {{"PlayerMaxHPLV", 8}, {"PlayerATKLV", 10}, {"PlayerHurtTimeLV", 4}, {"PlayerInvincibleTimeLV", 3},
                   {"PlayerSpeedLV", 4}, {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1},
                   {"PlayerBackJumpSkillLV", 1}, {"PlayerAutoShootSkillLV", 1}, {"PlayerEnergyBurstSkillLV", 2},
                   {"playerUnlockID", 18}}},
        ArenaCase{7, 21, 9000,
                  {{"PlayerMaxHPLV", 10}, {"PlayerATKLV", 10}, {"PlayerHurtTimeLV", 6}, {"PlayerInvincibleTimeLV", 5},
                   {"PlayerSpeedLV", 6}, {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1},
                   {"PlayerBackJumpSkillLV", 1}, {"PlayerAutoShootSkillLV", 1}, {"PlayerEnergyBurstSkillLV", 2},
                   {"playerUnlockID", 21}}},
        // The last boss: the script taps the result screen's next button, which leads to the end.
        ArenaCase{8, 24, 3600,
                  {{"PlayerMaxHPLV", 10}, {"PlayerATKLV", 10}, {"PlayerHurtTimeLV", 8}, {"PlayerInvincibleTimeLV", 7},
                   {"PlayerSpeedLV", 8}, {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1},
                   {"PlayerBackJumpSkillLV", 1}, {"PlayerAutoShootSkillLV", 1}, {"PlayerEnergyBurstSkillLV", 3},
                   {"playerUnlockID", 24}},
                  "EndScene"}),
    [](const ::testing::TestParamInfo<ArenaCase>& i) { return arenaName(i.param.arena); });

}  // namespace
