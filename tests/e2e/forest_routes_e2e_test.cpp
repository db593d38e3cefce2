// Each Forest stage cleared headless by the real program replaying its route in
// tests/e2e/routes/ (made by tools/forest_stages/route_plan.py from the plans beside it, whose
// loadouts match these: the upgrades the economy has bought by that stage). The outcome is read
// from the summary line and from the save file the clear wrote.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "program_run.hpp"

namespace {

struct RouteCase {
    int stage;
    long frames;
    int kills;  // every counted enemy the route kills; the stage's MonstersAmount
    std::vector<std::pair<const char*, int>> loadout;
};

std::string stageName(int n) {
    std::string s = std::to_string(n);
    return "Stage" + std::string(3 - s.size(), '0') + s;
}

class ForestRoute : public ::testing::TestWithParam<RouteCase> {
protected:
    void writeSave(const RouteCase& c) {
        engine::SaveStore save;
        ASSERT_TRUE(save.open(dir_.file(engine::kSaveFileName)));
        for (const auto& [key, value] : c.loadout) save.setInt(key, value);
        save.setInt("playerUnlockID", c.stage);
        save.setInt("GameSetting_Language", 0);
        // Routes are recorded with story dialogs off, as the level bot records them.
        save.setInt("GameSetting_ShowStoryDialog", 0);
        ASSERT_TRUE(save.flush());
        save.close();
    }
    store_test::TempDir dir_;
};

TEST_P(ForestRoute, TheRouteClearsTheStageAndTheClearIsRecorded) {
    const RouteCase& c = GetParam();
    writeSave(c);
    const std::string name = stageName(c.stage);
    const e2e::ProgramRun r = e2e::runProgram("--headless --frames " + std::to_string(c.frames) + " --input " +
                                              e2e::script("routes/" + name + ".txt") + " --save-dir " + dir_.path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(e2e::errorLines(r.output).empty()) << r.output;
    EXPECT_NE(r.output.find("scene=" + name), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("clear=1 kills=" + std::to_string(c.kills) + " "), std::string::npos) << r.output;

    engine::SaveStore store;
    ASSERT_TRUE(store.open(dir_.file(engine::kSaveFileName)));
    const std::string slot = std::to_string(c.stage);
    EXPECT_NE(store.getString("playerStageRankRecord_" + slot), "") << "the clear was not recorded";
    EXPECT_GT(store.getFloat("playerStageTimeRecord_" + slot), 0.0f);
    EXPECT_EQ(store.getInt("playerUnlockID"), c.stage + 1);
    EXPECT_GT(store.getInt("PlayerCoins"), 0);
}

// The loadouts: what ranking "A" in every earlier stage buys, skills first.
INSTANTIATE_TEST_SUITE_P(
    Forest, ForestRoute,
    ::testing::Values(RouteCase{4, 3700, 12, {{"PlayerMaxHPLV", 1}, {"PlayerATKLV", 1}, {"PlayerDoubleJumpSkillLV", 1}}},
                      RouteCase{5, 3000, 12,
                                {{"PlayerMaxHPLV", 2}, {"PlayerATKLV", 1}, {"PlayerHurtTimeLV", 1},
                                 {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1}}},
                      // Stage 6 ends when the forest warden falls: its six enemies and the boss.
                      RouteCase{6, 6000, 7,
                                {{"PlayerMaxHPLV", 2}, {"PlayerATKLV", 2}, {"PlayerHurtTimeLV", 1}, {"PlayerSpeedLV", 1},
                                 {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1}}}),
    [](const ::testing::TestParamInfo<RouteCase>& i) { return stageName(i.param.stage); });

}  // namespace
