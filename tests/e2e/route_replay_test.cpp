// Every route in tests/e2e/routes/ replayed through the real program, one test per route (the
// folder is read when the tests are listed, so a new route needs no edit here). A route starts
// from the save state its header names; the outcome is read back from the save file: the stage
// cleared, its records written, the next stage unlocked, the kills within the stage's
// MonstersAmount, and nothing logged as an error. A route that no longer clears says where it
// stopped: stage_bot replays it and names the frame, the player's position and what it met.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/save_state.hpp"
#include "engine/input/input_script.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "program_run.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kRoutes = std::string(BURST_TEST_DIR) + "/e2e/routes";

std::vector<std::string> routeNames() {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kRoutes, ec)) {
        if (e.path().extension() == ".txt") out.push_back(e.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// "frame=... A.B.c=1 D.E.f=2" -> {"A.B.c": "1", ...}, from the last such line.
std::map<std::string, std::string> lastWatch(const std::string& output) {
    std::map<std::string, std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("frame=", 0) != 0) continue;
        out.clear();
        std::istringstream words(line);
        for (std::string w; words >> w;) {
            std::size_t eq = w.find('=');
            if (eq != std::string::npos) out[w.substr(0, eq)] = w.substr(eq + 1);
        }
    }
    return out;
}

struct Replay {
    std::vector<std::string> problems;  // empty: the route clears as it should
    std::string where;                  // stage_bot's account of a route that does not clear
    std::string output;
};

// Plays `route` in burstrunner on a fresh save folder and checks what the save file holds.
Replay replayRoute(const std::string& route) {
    Replay out;
    auto problem = [&](const std::string& p) { out.problems.push_back(p); };
    engine::InputScript script;
    std::vector<std::string> errors;
    if (!engine::loadInputScript(route, script, errors)) {
        out.problems = errors;
        return out;
    }
    // A route whose header names no save state starts from the one beside it by name
    // (StageNNN.save.json), written into the save folder here as the header would have it.
    const std::string sibling = fs::path(route).replace_extension(".save.json").string();
    const bool fromHeader = !script.saveState.empty();
    std::vector<app::SaveStateValue> values;
    if (fromHeader || fs::exists(sibling)) {
        if (!app::loadSaveState(fromHeader ? engine::saveStatePath(script) : sibling, values, errors)) {
            out.problems = errors;
            return out;
        }
    }
    std::int32_t unlockBefore = 1;
    for (const auto& v : values) {
        if (v.key == "playerUnlockID") unlockBefore = static_cast<std::int32_t>(v.integer);
    }
    const std::int64_t last = script.lines.empty() ? 0 : script.lines.back().frame;
    store_test::TempDir dir;
    if (!fromHeader && !values.empty()) {
        engine::SaveStore save;
        save.open(dir.file(engine::kSaveFileName));
        for (const auto& v : values) {
            if (v.kind == app::SaveStateValue::Kind::Integer) save.setInt(v.key, static_cast<std::int32_t>(v.integer));
            if (v.kind == app::SaveStateValue::Kind::Float) save.setFloat(v.key, static_cast<float>(v.real));
            if (v.kind == app::SaveStateValue::Kind::String) save.setString(v.key, v.text);
        }
        if (!save.flush()) problem("could not write " + sibling + " into the save folder");
    }
    const std::string pc = "Player_root.PlayerController.";
    // After its last press a route may still run to the goal; then the clear counts down before
    // the records are written: 15 s is room for both.
    e2e::ProgramRun r = e2e::runProgram("--headless --frames " + std::to_string(last + 900) + " --input " + route +
                                        " --save-dir " + dir.path() + " --watch " + pc + "StageID," + pc +
                                        "MonstersAmount," + pc + "KillMonsters," + pc + "isClear");
    out.output = r.output;
    if (r.status != 0) problem("burstrunner exited with status " + std::to_string(r.status));
    for (const auto& e : e2e::errorLines(r.output)) problem("logged: " + e);
    if (r.output.find("not delivered") != std::string::npos) problem("script lines were not delivered");
    std::map<std::string, std::string> w = lastWatch(r.output);
    const int stage = std::atoi(w[pc + "StageID"].c_str());
    const int monsters = std::atoi(w[pc + "MonstersAmount"].c_str());
    const int kills = std::atoi(w[pc + "KillMonsters"].c_str());
    if (w[pc + "isClear"] != "true") problem("the stage was not cleared");
    if (stage < 1) problem("no stage number (StageID " + w[pc + "StageID"] + ")");
    if (kills > monsters) {
        problem(std::to_string(kills) + " kills counted, more than the stage's MonstersAmount " + std::to_string(monsters));
    }
    engine::SaveStore store;
    store.open(dir.file(engine::kSaveFileName));
    const std::string n = std::to_string(stage);
    if (!(store.getFloat("playerStageTimeRecord_" + n) > 0)) problem("no time record for stage " + n);
    if (!(store.getFloat("playerStageScoreRecord_" + n) > 0)) problem("no score record for stage " + n);
    const std::string rank = store.getString("playerStageRankRecord_" + n);
    if (rank != "S" && rank != "A" && rank != "B" && rank != "C") problem("rank record \"" + rank + "\" for stage " + n);
    const std::int32_t unlock = store.getInt("playerUnlockID", 1);
    // The newest stage cleared unlocks the next; after the last one, 24, the progress reads 25:
    // no stage 25 exists, every stage button is open and the result screen leads to the end.
    const std::int32_t expected = unlockBefore == stage ? stage + 1 : unlockBefore;
    if (unlock != expected) {
        problem("unlock progress " + std::to_string(unlock) + " after the clear, expected " + std::to_string(expected));
    }
    if (!out.problems.empty()) {
        e2e::ProgramRun why = e2e::runCommand(BURST_BOT_EXE, "replay " + route);
        std::istringstream in(why.output);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("where ", 0) == 0 || line.rfind("error ", 0) == 0) out.where += line + "\n";
        }
    }
    return out;
}

std::string describe(const Replay& r) {
    std::string s;
    for (const auto& p : r.problems) s += "  " + p + "\n";
    return s + r.where;
}

class RouteReplay : public ::testing::TestWithParam<std::string> {};

TEST_P(RouteReplay, ClearsTheStageAndWritesItsRecords) {
    // A kept route names its save state by file name, beside it: a path to elsewhere replays
    // only on the machine it was recorded on.
    engine::InputScript script;
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::loadInputScript(kRoutes + "/" + GetParam() + ".txt", script, errors));
    EXPECT_FALSE(fs::path(script.saveState).has_parent_path())
        << "the header names its save state by the path \"" << script.saveState
        << "\"; keep it beside the route and name it by its file name";
    const Replay r = replayRoute(kRoutes + "/" + GetParam() + ".txt");
    EXPECT_TRUE(r.problems.empty()) << "route " << GetParam() << " no longer clears:\n" << describe(r);
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteReplay, ::testing::ValuesIn(routeNames()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RouteReplay);

// A copy of a route beside its save state, changed by `edit` line by line (false drops a line).
template <class Edit>
std::string changedRoute(const store_test::TempDir& dir, const std::string& name, Edit edit) {
    std::ifstream in(kRoutes + "/" + name + ".txt");
    std::ofstream out(dir.file(name + ".txt"));
    for (std::string line; std::getline(in, line);) {
        if (edit(line)) out << line << "\n";
    }
    fs::copy_file(kRoutes + "/" + name + ".save.json", dir.file(name + ".save.json"));
    return dir.file(name + ".txt");
}

TEST(RouteReplayFailure, ARouteThatNoLongerClearsNamesTheFrameThePositionAndWhatItMet) {
    store_test::TempDir dir;
    // Without the jump button the runner runs into the first pond.
    const std::string route = changedRoute(dir, "Stage001", [](const std::string& l) {
        return l.find("ButtonJump") == std::string::npos;
    });
    const Replay r = replayRoute(route);
    ASSERT_FALSE(r.problems.empty()) << r.output;
    EXPECT_NE(std::find(r.problems.begin(), r.problems.end(), "the stage was not cleared"), r.problems.end())
        << describe(r);
    EXPECT_NE(r.where.find("where frame="), std::string::npos) << describe(r);
    EXPECT_NE(r.where.find(" player=("), std::string::npos) << describe(r);
    EXPECT_NE(r.where.find("HP=0/100"), std::string::npos) << describe(r);
    EXPECT_NE(r.where.find("met: water tiles at ("), std::string::npos) << describe(r);
}

TEST(RouteReplayFailure, ARouteCutShortIsNotCleared) {
    store_test::TempDir dir;
    int kept = 0;
    const std::string route = changedRoute(dir, "Stage001", [&](const std::string& l) {
        if (l.empty() || l[0] < '0' || l[0] > '9') return true;
        return ++kept <= 6;
    });
    const Replay r = replayRoute(route);
    for (const char* p : {"the stage was not cleared", "no time record for stage 1", "no score record for stage 1",
                          "unlock progress 1 after the clear, expected 2"}) {
        EXPECT_NE(std::find(r.problems.begin(), r.problems.end(), p), r.problems.end()) << p << "\n" << describe(r);
    }
    EXPECT_NE(r.where.find("where frame="), std::string::npos) << describe(r);
}

// Save states: the keys of the game state with their types; anything else names file and key.
TEST(SaveStates, UnknownKeysAndWrongTypesAreErrorsNamingTheFileAndKey) {
    struct Case {
        const char* json;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {R"({"PlayerCoins": 120, "playerUnlockID": 3, "GameSetting_GameVolume": 0.5, "playerStageRankRecord_2": "A",
             "playerStageTimeRecord_2": 61, "_comment": "fine"})",
         {}},
        {R"({"PlayerCoinz": 1})", {"s.json: key \"PlayerCoinz\": not a save key of the game"}},
        {R"({"PlayerCoins": "100"})", {"s.json: key \"PlayerCoins\": expected a whole number, got \"100\""}},
        {R"({"PlayerATKLV": 1.5, "playerStageRankRecord_1": 1, "GameSetting_GameVolume": true})",
         {"s.json: key \"GameSetting_GameVolume\": expected a number, got true",
          "s.json: key \"PlayerATKLV\": expected a whole number, got 1.5",
          "s.json: key \"playerStageRankRecord_1\": expected a string, got 1"}},
        {R"({"PlayerCoins": 3000000000})", {"s.json: key \"PlayerCoins\": out of range for a 32-bit integer: 3000000000"}},
        {R"({"playerStageTimeRecord_31": 5})", {"s.json: key \"playerStageTimeRecord_31\": not a save key of the game"}},
        {R"([1, 2])", {"s.json: expected an object of save keys and values"}},
        {R"({"PlayerCoins": )", {"s.json: not valid JSON"}},
    };
    for (const Case& c : cases) {
        std::vector<app::SaveStateValue> values;
        std::vector<std::string> errors;
        const bool ok = app::parseSaveState("s.json", c.json, values, errors);
        EXPECT_EQ(ok, c.errors.empty()) << c.json;
        EXPECT_EQ(errors, c.errors) << c.json;
    }
}

TEST(SaveStates, TheHeadlessRunWritesTheSaveStateBeforeTheSceneAndRefusesABadOne) {
    store_test::TempDir dir;
    std::ofstream(dir.file("good.save.json")) << R"({"PlayerCoins": 777, "PlayerMaxHPLV": 2, "GameSetting_ShowStoryDialog": 0})";
    std::ofstream(dir.file("bad.save.json")) << R"({"PlayerCoins": 1, "Coins": 5})";
    std::ofstream(dir.file("good.txt")) << "burstrunner-input 1 scene=Stage001 seed=1 save=good.save.json\n";
    std::ofstream(dir.file("bad.txt")) << "burstrunner-input 1 scene=Stage001 seed=1 save=bad.save.json\n";
    store_test::TempDir saves;
    e2e::ProgramRun good = e2e::runProgram("--headless --frames 30 --input " + dir.file("good.txt") + " --save-dir " +
                                           saves.path() + " --watch Player_root.PlayerController.MAXHP");
    EXPECT_EQ(good.status, 0) << good.output;
    // The stage set itself up from the save state: 100 + 2 x 20 HP, and the coins are shown.
    EXPECT_NE(good.output.find("Player_root.PlayerController.MAXHP=140"), std::string::npos) << good.output;
    EXPECT_NE(good.output.find("coins=777"), std::string::npos) << good.output;
    e2e::ProgramRun bad = e2e::runProgram("--headless --frames 30 --input " + dir.file("bad.txt") + " --save-dir " +
                                          saves.path());
    EXPECT_EQ(bad.status, 2) << bad.output;
    EXPECT_NE(bad.output.find(dir.file("bad.save.json") + ": key \"Coins\": not a save key of the game"),
              std::string::npos)
        << bad.output;
}

}  // namespace

namespace {

// The bot solves Stage001 from its route's save state as either player, and its route replays
// in burstrunner with the same outcome.
class StageBotProfiles : public ::testing::TestWithParam<const char*> {};

TEST_P(StageBotProfiles, ClearsStage001AndItsRouteReplays) {
    store_test::TempDir dir;
    const std::string route = dir.file("Stage001.txt");
    e2e::ProgramRun r = e2e::runCommand(BURST_BOT_EXE, std::string("solve Stage001 --save ") + kRoutes +
                                                           "/Stage001.save.json --profile " + GetParam() +
                                                           " --route " + route + " --time-limit 400");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("result scene=Stage001 profile=" + std::string(GetParam()) + " cleared=1"),
              std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find(" errors=0"), std::string::npos) << r.output;
    if (std::string(GetParam()) == "sharp") {
        // The sharp player takes no hit: full HP, no death.
        EXPECT_NE(r.output.find(" deaths=0 hp=100/100 "), std::string::npos) << r.output;
    }
    // What the bot reports is what the real program does with the route.
    const std::size_t t = r.output.find(" time=");
    ASSERT_NE(t, std::string::npos) << r.output;
    const float botTime = std::stof(r.output.substr(t + 6));
    const Replay replay = replayRoute(route);
    EXPECT_TRUE(replay.problems.empty()) << describe(replay);
    const std::size_t rt = replay.output.find(" time=");
    ASSERT_NE(rt, std::string::npos) << replay.output;
    EXPECT_NEAR(std::stof(replay.output.substr(rt + 6)), botTime, 0.011f) << replay.output;
}

INSTANTIATE_TEST_SUITE_P(Stage001, StageBotProfiles, ::testing::Values("sharp", "new"));

}  // namespace
