// Every stage cleared headless by the real program along its route in tests/e2e/routes/ (an
// input script recorded with story dialogs off), from the save state beside it (StageNNN.save.json:
// the save a player has when the stage is the newest one unlocked). The outcome is read from the summary line and the save file: the
// clear, every counted enemy killed, the records of that stage's slot and the next stage
// unlocked. A route that no longer clears after a change to a stage or to the player has to
// be recorded again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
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
    long frames;  // the route's clear plus the clear countdown, with room to spare
};

std::string sceneName(int stage) {
    const std::string n = std::to_string(stage);
    return "Stage" + std::string(3 - n.size(), '0') + n;
}

// The designer values the run is judged by, read from the scene file itself.
nlohmann::json playerValues(const std::string& scene) {
    std::ifstream in(std::string(BURST_ASSET_DIR) + "/scenes/" + scene + ".json");
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    for (const auto& o : doc.value("objects", nlohmann::json::array())) {
        // StageCommon or a world's variant of it (StageCommonForest).
        if (o.value("template", "").rfind("StageCommon", 0) != 0) continue;
        for (const auto& c : o["overrides"]["Player_root"]["components"]) {
            if (c.value("type", "") == "PlayerController") return c;
        }
    }
    return {};
}

// The save file of a run: the route's save state, written before the program starts.
class StageSave {
protected:
    // The route's save state written as the save file; `storyDialogs` overrides its setting.
    void writeSave(const std::string& scene, int storyDialogs = -1) {
        std::ifstream in(e2e::script("routes/" + scene + ".save.json"));
        const nlohmann::json state = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(state.is_object()) << scene << ".save.json is missing or not a JSON object";
        engine::SaveStore save;
        ASSERT_TRUE(save.open(dir_.file(engine::kSaveFileName)));
        for (const auto& [key, value] : state.items()) {
            if (value.is_number_integer()) save.setInt(key, value.get<int>());
            if (value.is_number_float()) save.setFloat(key, value.get<float>());
            if (value.is_string() && key[0] != '_') save.setString(key, value.get<std::string>());
        }
        if (storyDialogs >= 0) save.setInt("GameSetting_ShowStoryDialog", storyDialogs);
        ASSERT_TRUE(save.flush());
        save.close();
        ASSERT_EQ(state.value("playerUnlockID", 0), std::stoi(scene.substr(5))) << "the stage is the newest unlocked";
    }
    store_test::TempDir dir_;
};

class StageRoute : public ::testing::TestWithParam<RouteCase>, protected StageSave {};

TEST_P(StageRoute, TheRouteClearsTheStageKillsEveryCountedEnemyAndUnlocksTheNext) {
    const RouteCase& c = GetParam();
    const std::string scene = sceneName(c.stage);
    const nlohmann::json values = playerValues(scene);
    ASSERT_TRUE(values.is_object()) << scene << " has no PlayerController values";
    writeSave(scene);
    const e2e::ProgramRun r = e2e::runProgram("--headless --frames " + std::to_string(c.frames) + " --input " +
                                              e2e::script("routes/" + scene + ".txt") + " --save-dir " + dir_.path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(e2e::errorLines(r.output).empty()) << r.output;
    EXPECT_NE(r.output.find("scene=" + scene), std::string::npos) << r.output;
    const int monsters = values.value("MonstersAmount", 0);
    EXPECT_NE(r.output.find("clear=1 kills=" + std::to_string(monsters) + " "), std::string::npos) << r.output;

    engine::SaveStore store;
    ASSERT_TRUE(store.open(dir_.file(engine::kSaveFileName)));
    const std::string slot = std::to_string(c.stage);
    EXPECT_NE(store.getString("playerStageRankRecord_" + slot), "") << "the clear was not recorded";
    const float time = store.getFloat("playerStageTimeRecord_" + slot);
    EXPECT_GT(time, 0.0f);
    // A route is a sharp run: it makes the fast time that the full time points ask for.
    EXPECT_LT(time, values.value("ClearTimeS", 0.0f));
    EXPECT_EQ(store.getInt("playerUnlockID"), c.stage + 1);
    EXPECT_GE(store.getInt("PlayerCoins"), values.value("RankBBonus", 1));
    // Only this stage's slot is written.
    EXPECT_EQ(store.getString("playerStageRankRecord_" + std::to_string(c.stage + 1)), "");
}

INSTANTIATE_TEST_SUITE_P(Stages, StageRoute,
                         ::testing::Values(RouteCase{2, 2600}, RouteCase{3, 5000}, RouteCase{4, 3700},
                                           RouteCase{5, 3100}, RouteCase{6, 6000}),
                         [](const ::testing::TestParamInfo<RouteCase>& i) { return sceneName(i.param.stage); });

// Stage 3 with story dialogs on: the dialog before the fight opens at the arena's entrance
// (frame 1193 of the route) and stops the run until it is read; read through,
// the same route then wins the fight.
class Stage003Dialog : public StageRoute {
protected:
    e2e::ProgramRun play(const std::vector<std::string>& taps, long frames) {
        writeSave("Stage003", 1);
        std::ifstream in(e2e::script("routes/Stage003.txt"));
        std::stringstream text;
        text << in.rdbuf();
        // The save is written above with dialogs on; the header's save state would turn them off.
        std::string route = story_script::withoutSaveState(text.str());
        std::int64_t shift = 0;
        if (!taps.empty()) {
            const story_script::Rewritten s = story_script::withStoryDialog(route, kDialogOpens, taps);
            route = s.text;
            shift = s.shift;
        }
        const std::string path = dir_.file("Stage003-story.txt");
        std::ofstream(path) << route;
        return e2e::runProgram("--headless --frames " + std::to_string(frames + shift) + " --input " + path +
                               " --save-dir " + dir_.path() +
                               " --watch Boss.Boss001.FindPlayer,Player_root.PlayerController.isClear");
    }
    static constexpr std::int64_t kDialogOpens = 1193;
};

TEST_F(Stage003Dialog, TheDialogBeforeTheFightStopsTheRunUntilItIsRead) {
    // Never tapped: the runner stands at the entrance, the turret never sees them.
    const e2e::ProgramRun waiting = play({}, 5000);
    EXPECT_TRUE(e2e::errorLines(waiting.output).empty()) << waiting.output;
    EXPECT_NE(waiting.output.find("Boss.Boss001.FindPlayer=false Player_root.PlayerController.isClear=false"),
              std::string::npos)
        << waiting.output;
    EXPECT_NE(waiting.output.find("clear=0"), std::string::npos) << waiting.output;
}

TEST_F(Stage003Dialog, ReadThroughTheRouteStillWinsTheFight) {
    // Three pages, each tapped once to show it whole and once to go on.
    const e2e::ProgramRun r = play(std::vector<std::string>(6, "click TapArea"), 5000);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(e2e::errorLines(r.output).empty()) << r.output;
    EXPECT_NE(r.output.find("clear=1 kills=7 "), std::string::npos) << r.output;
    engine::SaveStore store;
    ASSERT_TRUE(store.open(dir_.file(engine::kSaveFileName)));
    EXPECT_EQ(store.getInt("playerUnlockID"), 4);
    EXPECT_NE(store.getString("playerStageRankRecord_3"), "");
}

// A boss stage with story dialogs on: the boss's dialog opens as the runner walks into the arena
// (`opens`, the frame of the route in which
// `--watch DialogTrigger.TriggerDialog.ShowStoryDialog --watch-every 1` first prints `missing`)
// and stops the game until it is skipped: skipped after a short or a long look, the same route
// wins the same fight in the same stage time as with dialogs off.
struct DialogCase {
    int stage;
    std::int64_t opens;
    long frames;  // the route's clear plus the clear countdown, with room to spare
    int kills;
};

class BossStageDialog : public ::testing::TestWithParam<DialogCase>, protected StageSave {
protected:
    // The stage time of the clear, or 0; `wait` frames between the opening and the skip, or no
    // dialog at all when 0.
    float clearTime(const DialogCase& c, std::int64_t wait) {
        const std::string scene = sceneName(c.stage);
        // Each run starts from the route's save state again.
        std::error_code gone;
        std::filesystem::remove(dir_.file(engine::kSaveFileName), gone);
        writeSave(scene, wait > 0 ? 1 : 0);
        std::ifstream in(e2e::script("routes/" + scene + ".txt"));
        std::stringstream text;
        text << in.rdbuf();
        // The test writes the save itself (with the dialog setting it needs), so the route's
        // own save state stays out.
        std::string route = story_script::withoutSaveState(text.str());
        std::int64_t shift = 0;
        if (wait > 0) {
            const story_script::Rewritten s = story_script::withStoryDialog(route, c.opens, {"click ButtonSkip"}, wait);
            route = s.text;
            shift = s.shift;
        }
        const std::string path = dir_.file(scene + "-story.txt");
        std::ofstream(path) << route;
        const e2e::ProgramRun r = e2e::runProgram("--headless --frames " + std::to_string(c.frames + shift) +
                                                  " --input " + path + " --save-dir " + dir_.path());
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_TRUE(e2e::errorLines(r.output).empty()) << r.output;
        EXPECT_NE(r.output.find("clear=1 kills=" + std::to_string(c.kills) + " "), std::string::npos) << r.output;
        engine::SaveStore store;
        EXPECT_TRUE(store.open(dir_.file(engine::kSaveFileName)));
        return store.getFloat("playerStageTimeRecord_" + std::to_string(c.stage));
    }
};

TEST_P(BossStageDialog, TheBosssDialogStopsTheGameUntilItIsSkipped) {
    const DialogCase& c = GetParam();
    const float withoutDialog = clearTime(c, 0);
    EXPECT_GT(withoutDialog, 0.0f);
    for (const std::int64_t wait : {40, 300}) {
        SCOPED_TRACE("skipped " + std::to_string(wait) + " frames after it opened");
        EXPECT_NEAR(clearTime(c, wait), withoutDialog, 0.01f) << "the game moved while the dialog was open";
    }
}

// The warden (stage 6), the frost sorceress (stage 12, whose dialog stands over the end of the
// shelf the runner comes along from the right), the quarry golem (stage 15) and the core warden
// (stage 24, whose fight the route replays from the arena's script).
INSTANTIATE_TEST_SUITE_P(Bosses, BossStageDialog,
                         ::testing::Values(DialogCase{6, 1103, 6000, 7}, DialogCase{12, 1833, 7400, 11},
                                           DialogCase{15, 727, 7400, 4}, DialogCase{24, 3459, 5900, 21}),
                         [](const ::testing::TestParamInfo<DialogCase>& i) { return sceneName(i.param.stage); });

// The last stage: its route wins the core warden's fight and stops on the result screen, whose
// next button leads to the end scene (not to a stage 25); the end scene's title button then leads
// back to the title. The clear is in the save file first: slot 24 written, the unlock progress at
// 25 (every stage cleared).
class Stage024Ending : public ::testing::Test, protected StageSave {
protected:
    // The route, then `after` (frames counted from the route's last press), played to `extra`
    // frames after that press.
    e2e::ProgramRun play(const std::vector<std::pair<std::int64_t, std::string>>& after, long extra) {
        std::error_code gone;
        std::filesystem::remove(dir_.file(engine::kSaveFileName), gone);
        writeSave("Stage024");
        std::ifstream in(e2e::script("routes/Stage024.txt"));
        std::stringstream text;
        text << in.rdbuf();
        std::string route = story_script::withoutSaveState(text.str());
        std::int64_t last = 0;
        std::istringstream lines(route);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty() && line[0] >= '0' && line[0] <= '9') last = std::max<std::int64_t>(last, std::stoll(line));
        }
        for (const auto& [frame, what] : after) route += std::to_string(last + frame) + " " + what + "\n";
        const std::string path = dir_.file("Stage024-ending.txt");
        std::ofstream(path) << route;
        return e2e::runProgram("--headless --frames " + std::to_string(last + extra) + " --input " + path +
                               " --save-dir " + dir_.path());
    }
    // 15 s after the route's last press the fight is won and the result screen is up.
    static constexpr std::int64_t kResultShown = 900;
};

TEST_F(Stage024Ending, TheNextButtonLeadsToTheEndSceneAndItsTitleButtonBackToTheTitle) {
    const e2e::ProgramRun result = play({}, kResultShown + 300);
    EXPECT_NE(result.output.find("scene=Stage024"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("clear=1 "), std::string::npos) << result.output;

    const e2e::ProgramRun atTheEnd = play({{kResultShown, "click ButtonNext"}}, kResultShown + 120);
    EXPECT_EQ(atTheEnd.status, 0) << atTheEnd.output;
    EXPECT_TRUE(e2e::errorLines(atTheEnd.output).empty()) << atTheEnd.output;
    EXPECT_NE(atTheEnd.output.find("scene=EndScene"), std::string::npos) << atTheEnd.output;
    {
        engine::SaveStore store;
        ASSERT_TRUE(store.open(dir_.file(engine::kSaveFileName)));
        EXPECT_NE(store.getString("playerStageRankRecord_24"), "");
        EXPECT_GT(store.getFloat("playerStageTimeRecord_24"), 0.0f);
        EXPECT_EQ(store.getInt("playerUnlockID"), 25);
    }
    // Waiting in the end scene stays there; its title button leads to the title menu.
    const e2e::ProgramRun waiting = play({{kResultShown, "click ButtonNext"}}, kResultShown + 1200);
    EXPECT_NE(waiting.output.find("scene=EndScene"), std::string::npos) << waiting.output;
    const e2e::ProgramRun back =
        play({{kResultShown, "click ButtonNext"}, {kResultShown + 120, "click TitleButton"}}, kResultShown + 300);
    EXPECT_EQ(back.status, 0) << back.output;
    EXPECT_TRUE(e2e::errorLines(back.output).empty()) << back.output;
    EXPECT_NE(back.output.find("scene=StartMenu"), std::string::npos) << back.output;
    engine::SaveStore store;
    ASSERT_TRUE(store.open(dir_.file(engine::kSaveFileName)));
    EXPECT_EQ(store.getInt("playerUnlockID"), 25) << "the way back to the title keeps the finished game";
    EXPECT_NE(store.getString("playerStageRankRecord_24"), "");
}

}  // namespace
