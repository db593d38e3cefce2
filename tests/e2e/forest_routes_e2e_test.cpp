// Each Forest stage cleared headless by the real program replaying its route in
// tests/e2e/routes/ (made by tools/forest_stages/route_plan.py from the plans beside it, whose
// loadouts match these: the upgrades the economy has bought by that stage). The outcome is read
// from the summary line and from the save file the clear wrote.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "program_run.hpp"
#include "story_script.hpp"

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

std::string routePath(int stage) { return e2e::script("routes/" + stageName(stage) + ".txt"); }

class ForestRoute : public ::testing::TestWithParam<RouteCase> {
protected:
    void writeSave(const RouteCase& c, bool storyDialogs) {
        engine::SaveStore save;
        ASSERT_TRUE(save.open(dir_.file(engine::kSaveFileName)));
        for (const auto& [key, value] : c.loadout) save.setInt(key, value);
        save.setInt("playerUnlockID", c.stage);
        save.setInt("GameSetting_Language", 0);
        // Routes are recorded with story dialogs off, as the level bot records them.
        save.setInt("GameSetting_ShowStoryDialog", storyDialogs ? 1 : 0);
        ASSERT_TRUE(save.flush());
        save.close();
    }
    e2e::ProgramRun play(const std::string& path, long frames) {
        return e2e::runProgram("--headless --frames " + std::to_string(frames) + " --input " + path + " --save-dir " +
                               dir_.path());
    }
    // The route cleared the stage with every counted kill, and the clear went into the save.
    void expectCleared(const RouteCase& c, const e2e::ProgramRun& r) {
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_TRUE(e2e::errorLines(r.output).empty()) << r.output;
        EXPECT_EQ(r.output.find("not delivered"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("scene=" + stageName(c.stage)), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("clear=1 kills=" + std::to_string(c.kills) + " "), std::string::npos) << r.output;

        engine::SaveStore store;
        ASSERT_TRUE(store.open(dir_.file(engine::kSaveFileName)));
        const std::string slot = std::to_string(c.stage);
        // The routes are the sharp runs ClearTimeS is set from: all kills, full HP, under the time.
        EXPECT_EQ(store.getString("playerStageRankRecord_" + slot), "S") << "the sharp run no longer ranks S";
        clearTime_ = store.getFloat("playerStageTimeRecord_" + slot);
        EXPECT_GT(clearTime_, 0.0f);
        EXPECT_EQ(store.getInt("playerUnlockID"), c.stage + 1);
        EXPECT_GT(store.getInt("PlayerCoins"), 0);
    }
    store_test::TempDir dir_;
    float clearTime_ = 0;
};

TEST_P(ForestRoute, TheRouteClearsTheStageAndTheClearIsRecorded) {
    const RouteCase& c = GetParam();
    writeSave(c, false);
    expectCleared(c, play(routePath(c.stage), c.frames));
}

// The loadouts: what ranking "A" in every earlier stage buys, skills first.
const RouteCase kStage6{6, 6000, 7,  // its six enemies and the warden
                        {{"PlayerMaxHPLV", 2}, {"PlayerATKLV", 2}, {"PlayerHurtTimeLV", 1}, {"PlayerSpeedLV", 1},
                         {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1}}};

INSTANTIATE_TEST_SUITE_P(
    Forest, ForestRoute,
    ::testing::Values(RouteCase{4, 3700, 13, {{"PlayerMaxHPLV", 1}, {"PlayerATKLV", 1}, {"PlayerDoubleJumpSkillLV", 1}}},
                      RouteCase{5, 3100, 12,
                                {{"PlayerMaxHPLV", 2}, {"PlayerATKLV", 1}, {"PlayerHurtTimeLV", 1},
                                 {"PlayerDoubleJumpSkillLV", 1}, {"PlayerSprintSkillLV", 1}}},
                      kStage6),
    [](const ::testing::TestParamInfo<RouteCase>& i) { return stageName(i.param.stage); });

// With story dialogs on, the warden's dialog opens as the runner walks into the arena and stops
// the game until it is skipped: the same route with the skip tap added wins the same fight, in
// the same stage time, however many frames the dialog stood open.
class Stage006Dialog : public ForestRoute {};

TEST_F(Stage006Dialog, TheWardensDialogStopsTheGameBeforeTheFight) {
    // The frame of the route in which the dialog opens (its trigger removes itself then): find it
    // with --watch DialogTrigger.TriggerDialog.ShowStoryDialog --watch-every 1 on a save with
    // dialogs on, after re-recording the route.
    constexpr std::int64_t kOpens = 1103;
    writeSave(kStage6, false);
    expectCleared(kStage6, play(routePath(6), kStage6.frames));
    const float withoutDialog = clearTime_;

    std::ifstream in(routePath(6));
    std::stringstream route;
    route << in.rdbuf();
    for (std::int64_t wait : {40, 300}) {
        SCOPED_TRACE("skipped after " + std::to_string(wait) + " frames");
        const story_script::Rewritten s =
            story_script::withStoryDialog(route.str(), kOpens, {"click ButtonSkip"}, wait);
        const std::string path = dir_.file("story-route.txt");
        std::ofstream(path) << s.text;
        engine::SaveStore reset;
        ASSERT_TRUE(reset.open(dir_.file(engine::kSaveFileName)));
        reset.deleteAll();
        ASSERT_TRUE(reset.flush());
        reset.close();
        writeSave(kStage6, true);
        expectCleared(kStage6, play(path, kStage6.frames + static_cast<long>(s.shift)));
        EXPECT_NEAR(clearTime_, withoutDialog, 0.01f) << "the game moved while the dialog was open";
    }
}

}  // namespace
