// Whole runs of the real program through Stage001, driven by the input scripts beside this
// file, each on a fresh save folder; the outcome is read back from the save file. A fresh save
// shows story dialogs, so the scripts (written for dialogs off) get the opening dialog's taps
// through story_script::withStoryDialog; the runs with dialogs off play them as written.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/input_script.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "story_script.hpp"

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

std::string readScript(const std::string& name) {
    std::ifstream in(script(name));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reading the opening dialog through: each line tapped to show it whole, then tapped away.
const std::vector<std::string> kReadThrough(8, "click TapArea");
// Reading the first line, then skipping the rest.
const std::vector<std::string> kReadOneAndSkip = {"click TapArea", "click ButtonSkip"};
// Scripts that start on the logo page open the dialog this many frames later than ones that
// start in Stage001 (the way through the menus and the scene loads).
constexpr std::int64_t kLogoToStage001 = 305;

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
        return playFile(script(scriptName), frames, extra);
    }
    // The script with the opening dialog's taps: the run is longer by the frames it stood still.
    ProgramRun playWithStory(const std::string& scriptName, long frames, std::int64_t openFrame,
                             const std::vector<std::string>& taps, const std::string& extra = "") {
        const story_script::Rewritten s = story_script::withStoryDialog(readScript(scriptName), openFrame, taps);
        shift_ = s.shift;
        const std::string path = dir_.file("story-" + scriptName);
        std::ofstream(path) << s.text;
        return playFile(path, frames + static_cast<long>(s.shift), extra);
    }
    ProgramRun playFile(const std::string& path, long frames, const std::string& extra) {
        ProgramRun r = runProgram("--headless --frames " + std::to_string(frames) + " --input " + path +
                                  " --save-dir " + dir_.path() + " " + extra);
        store_.open(dir_.file(engine::kSaveFileName));
        return r;
    }
    // A save that has story dialogs switched off, as the settings toggle leaves it.
    void storyDialogsOff() {
        engine::SaveStore before;
        ASSERT_TRUE(before.open(dir_.file(engine::kSaveFileName)));
        before.setInt("GameSetting_ShowStoryDialog", 0);
        ASSERT_TRUE(before.flush());
        before.close();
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
    std::int64_t shift_ = 0;
};

TEST_F(Stage001Run, FreshSaveClearsWithRankSAndPaysTheBonus) {
    ProgramRun r = playWithStory("stage001_clear_fresh.txt", 2300, story_script::kStage001DialogOpens, kReadThrough);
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

    // Reading the opening dialog takes one finger at a time.
    ProgramRun r = playWithStory("stage001_two_thumbs.txt", 2300, story_script::kStage001DialogOpens, kReadThrough);
    expectCleanRun(r);
    EXPECT_NE(r.output.find("clear=1 kills=12"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("HP=100/100"), std::string::npos) << r.output;
    ASSERT_TRUE(store_.hasKey("PlayerCoins")) << "nothing was saved";
    expectFirstClearRecorded(45.0f);
    EXPECT_EQ(store_.getInt("PlayerCoins"), 190);
}

TEST_F(Stage001Run, ADeathAfterTheCheckpointContinuesThereAndStillClears) {
    ProgramRun r = playWithStory("stage001_die_continue_clear.txt", 2600, story_script::kStage001DialogOpens,
                                 kReadOneAndSkip,
                                 "--watch GameManager.GameManager.currentDeathTimes,Player_root.PlayerController.isClear "
                                 "--watch-every 60");
    expectCleanRun(r);
    // Exactly one death is counted before the clear, and the clear sets the count back to 0.
    EXPECT_NE(r.output.find("currentDeathTimes=1 Player_root.PlayerController.isClear=true"), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("currentDeathTimes=2"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("frame=" + std::to_string(2600 + shift_) + " GameManager.GameManager.currentDeathTimes=0"),
              std::string::npos)
        << r.output;
    ASSERT_TRUE(store_.hasKey("PlayerCoins")) << "nothing was saved";
    expectFirstClearRecorded(45.0f);
    EXPECT_EQ(store_.getInt("PlayerCoins"), 190);
}

TEST_F(Stage001Run, FromTheLogoPageThroughStage001ToAFirstUpgrade) {
    ProgramRun r = playWithStory("logo_to_upgrade.txt", 3000, kLogoToStage001 + story_script::kStage001DialogOpens,
                                 kReadOneAndSkip);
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

TEST_F(Stage001Run, WithStoryDialogsOffTheScriptsRunAsWrittenAndClear) {
    storyDialogsOff();
    ProgramRun r = play("stage001_clear_fresh.txt", 2300);
    expectCleanRun(r);
    EXPECT_NE(r.output.find("clear=1 kills=12"), std::string::npos) << r.output;
    expectFirstClearRecorded(45.0f);
    EXPECT_EQ(store_.getInt("PlayerCoins"), 190);
    EXPECT_EQ(store_.getInt("GameSetting_ShowStoryDialog", 1), 0);
}

TEST_F(Stage001Run, WithStoryDialogsOffADeathStillContinuesAndClears) {
    storyDialogsOff();
    ProgramRun r = play("stage001_die_continue_clear.txt", 2600, "--watch GameManager.GameManager.currentDeathTimes --watch-every 60");
    expectCleanRun(r);
    EXPECT_NE(r.output.find("frame=2600 GameManager.GameManager.currentDeathTimes=0"), std::string::npos) << r.output;
    expectFirstClearRecorded(45.0f);
    EXPECT_EQ(store_.getInt("PlayerCoins"), 190);
}

}  // namespace
