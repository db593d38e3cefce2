// Whole runs of the real program through Stage001, driven by the input scripts beside this
// file, each on a fresh save folder; the outcome is read back from the save file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input_script.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"

namespace {

struct ProgramRun {
    int status = -1;
    std::string output;  // stdout and stderr together
};

ProgramRun runProgram(const std::string& args) {
    ProgramRun r;
    const std::string cmd = std::string(BURST_EXE) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string script(const std::string& name) { return std::string(BURST_TEST_DIR) + "/e2e/" + name; }

std::vector<std::string> errorLines(const std::string& output) {
    std::vector<std::string> out;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        if (line.find("[error]") != std::string::npos) out.push_back(line);
    }
    return out;
}

// Fingers a script keeps down, as a phone player's hands would: at the busiest moment in all
// and on each thumb's side (a click is a finger that touches and lifts within its frame).
struct FingerCount {
    int most = 0;
    std::map<std::string, int> mostOnSide;
    std::set<std::string> buttons;
};

FingerCount countFingers(const engine::InputScript& s, const std::map<std::string, std::string>& sideOf) {
    FingerCount out;
    std::set<std::string> held;
    auto busiest = [&](const std::string& extra) {
        std::map<std::string, int> perSide;
        int all = 0;
        for (const auto& name : held) ++perSide[sideOf.count(name) ? sideOf.at(name) : "?"], ++all;
        if (!extra.empty()) ++perSide[sideOf.count(extra) ? sideOf.at(extra) : "?"], ++all;
        out.most = std::max(out.most, all);
        for (const auto& [side, n] : perSide) out.mostOnSide[side] = std::max(out.mostOnSide[side], n);
    };
    for (const auto& line : s.lines) {
        const std::string& name = line.event.object;
        out.buttons.insert(name);
        switch (line.event.kind) {
            case engine::InputEvent::Kind::Down: held.insert(name); busiest(""); break;
            case engine::InputEvent::Kind::Up: held.erase(name); break;
            case engine::InputEvent::Kind::Click:
                if (held.count(name)) held.erase(name);
                else busiest(name);
                break;
            default: break;
        }
    }
    return out;
}

// One headless run with a fresh save folder, then the save file as the game left it.
class Stage001Run : public ::testing::Test {
protected:
    ProgramRun play(const std::string& scriptName, long frames, const std::string& extra = "") {
        ProgramRun r = runProgram("--headless --frames " + std::to_string(frames) + " --input " + script(scriptName) +
                                  " --save-dir " + dir_.path() + " " + extra);
        store_.open(dir_.file(engine::kSaveFileName));
        return r;
    }
    void expectCleanRun(const ProgramRun& r) {
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_TRUE(errorLines(r.output).empty()) << r.output;
        EXPECT_EQ(r.output.find("not delivered"), std::string::npos) << r.output;
    }
    // The first clear of stage 1 by a sharp run: unlocked stage 2, records in slot 1 only.
    void expectFirstClearRecorded(float slowestTime) {
        EXPECT_EQ(store_.getInt("playerUnlockID"), 2);
        EXPECT_EQ(store_.getString("playerStageRankRecord_1"), "S");
        EXPECT_FLOAT_EQ(store_.getFloat("playerStageScoreRecord_1"), 100.0f);
        const float time = store_.getFloat("playerStageTimeRecord_1");
        EXPECT_GT(time, 20.0f);
        EXPECT_LT(time, slowestTime);
        EXPECT_EQ(store_.getString("playerStageRankRecord_2"), "");
        EXPECT_FLOAT_EQ(store_.getFloat("playerStageTimeRecord_2"), 0.0f);
        EXPECT_EQ(store_.getInt("playerPlayedPageIndex"), 0);
    }

    store_test::TempDir dir_;
    engine::SaveStore store_;
};

TEST_F(Stage001Run, FreshSaveClearsWithRankSAndPaysTheBonus) {
    ProgramRun r = play("stage001_clear_fresh.txt", 2300);
    expectCleanRun(r);
    EXPECT_NE(r.output.find("scene=Stage001"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("clear=1 kills=12"), std::string::npos) << r.output;
    ASSERT_TRUE(store_.hasKey("PlayerCoins")) << "nothing was saved";
    expectFirstClearRecorded(45.0f);
    EXPECT_EQ(store_.getInt("PlayerCoins"), 190);
    EXPECT_EQ(store_.getInt("PlayerMaxHPLV"), 0);
}

TEST_F(Stage001Run, TwoThumbsClearTheStageWithNeverMoreThanTwoFingersDown) {
    engine::InputScript s;
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::loadInputScript(script("stage001_two_thumbs.txt"), s, errors)) << errors.front();
    // Left thumb: the move buttons; right thumb: shoot, jump and the seam between them.
    const std::map<std::string, std::string> sideOf = {{"ButtonLeft", "left"}, {"ButtonRight", "left"},
                                                       {"ButtonShoot", "right"}, {"ButtonJump", "right"},
                                                       {"ButtonShootJump", "right"}};
    const FingerCount fingers = countFingers(s, sideOf);
    EXPECT_LE(fingers.most, 2);
    EXPECT_EQ(fingers.mostOnSide.at("left"), 1);
    EXPECT_EQ(fingers.mostOnSide.at("right"), 1);
    EXPECT_EQ(fingers.mostOnSide.count("?"), 0u) << "the script presses something neither thumb rests on";
    EXPECT_TRUE(fingers.buttons.count("ButtonShootJump")) << "jumps are made on the seam, shooting on";
    EXPECT_FALSE(fingers.buttons.count("ButtonJump")) << "the jump button alone would need a third finger to shoot";

    ProgramRun r = play("stage001_two_thumbs.txt", 2300);
    expectCleanRun(r);
    EXPECT_NE(r.output.find("clear=1 kills=12"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("HP=100/100"), std::string::npos) << r.output;
    ASSERT_TRUE(store_.hasKey("PlayerCoins")) << "nothing was saved";
    expectFirstClearRecorded(45.0f);
    EXPECT_EQ(store_.getInt("PlayerCoins"), 190);
}

TEST_F(Stage001Run, ADeathAfterTheCheckpointContinuesThereAndStillClears) {
    ProgramRun r = play("stage001_die_continue_clear.txt", 2600,
                        "--watch GameManager.GameManager.currentDeathTimes,Player_root.PlayerController.isClear "
                        "--watch-every 60");
    expectCleanRun(r);
    // Exactly one death is counted before the clear, and the clear sets the count back to 0.
    EXPECT_NE(r.output.find("currentDeathTimes=1 Player_root.PlayerController.isClear=true"), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("currentDeathTimes=2"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("frame=2600 GameManager.GameManager.currentDeathTimes=0"), std::string::npos) << r.output;
    ASSERT_TRUE(store_.hasKey("PlayerCoins")) << "nothing was saved";
    expectFirstClearRecorded(45.0f);
    EXPECT_EQ(store_.getInt("PlayerCoins"), 190);
}

TEST_F(Stage001Run, FromTheLogoPageThroughStage001ToAFirstUpgrade) {
    ProgramRun r = play("logo_to_upgrade.txt", 3000);
    expectCleanRun(r);
    EXPECT_NE(r.output.find("scene=UpgradePage"), std::string::npos) << r.output;
    ASSERT_TRUE(store_.hasKey("PlayerCoins")) << "nothing was saved";
    EXPECT_EQ(store_.getInt("GameSetting_Language", 99), 0);
    expectFirstClearRecorded(45.0f);
    // 190 for rank S, 50 for the first level of maximum HP.
    EXPECT_EQ(store_.getInt("PlayerCoins"), 140);
    EXPECT_EQ(store_.getInt("PlayerMaxHPLV"), 1);
    EXPECT_EQ(store_.getInt("PlayerATKLV"), 0);
}

}  // namespace
