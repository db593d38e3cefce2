// The real program walked through MechanicsShowcase by the input script beside this file: what
// the runner does there is read from the summary line and from watched fields along the way.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/store_test_files.hpp"

namespace {

struct ShowcaseOutput {
    int status = -1;
    std::string output;
};

class ShowcaseRun : public ::testing::Test {
protected:
    ShowcaseOutput play(long frames, const std::string& extra = "") {
        ShowcaseOutput r;
        const std::string cmd = std::string(BURST_EXE) + " --headless --frames " + std::to_string(frames) + " --input " +
                                BURST_TEST_DIR + "/e2e/mechanics_showcase.txt --save-dir " + dir_.path() + " " + extra +
                                " 2>&1";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        while (std::fgets(buf, sizeof buf, p)) r.output += buf;
        const int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return r;
    }
    // The player's position from the summary line ("player=(x,y)"); false when it is absent.
    static bool playerAt(const std::string& out, float& x, float& y) {
        const std::size_t at = out.find("player=(");
        return at != std::string::npos && std::sscanf(out.c_str() + at, "player=(%f,%f)", &x, &y) == 2;
    }
    static std::string line(const std::string& out, long frame) {
        const std::string key = "frame=" + std::to_string(frame) + " ";
        std::istringstream in(out);
        for (std::string l; std::getline(in, l);) {
            if (l.rfind(key, 0) == 0) return l;
        }
        return "";
    }
    static void expectClean(const ShowcaseOutput& r) {
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("dead=0"), std::string::npos) << r.output;
    }

    store_test::TempDir dir_;
};

TEST_F(ShowcaseRun, TheTrampolineThrowsTheRunnerHigherThanAnyJump) {
    ShowcaseOutput r = play(250);
    expectClean(r);
    float x = 0, y = 0;
    ASSERT_TRUE(playerAt(r.output, x, y)) << r.output;
    // A jump reaches about 2.9 units; the block beyond the trampoline is 5 high.
    EXPECT_GT(y, 6.5f) << r.output;
    EXPECT_GT(x, 15.0f) << r.output;
}

TEST_F(ShowcaseRun, TheShuttleCarriesTheRunnerOverTheWater) {
    // The water runs from x 26 to 40 with nothing to stand on but the shuttle.
    for (long frame : {600L, 700L}) {
        SCOPED_TRACE(frame);
        ShowcaseOutput r = play(frame);
        expectClean(r);
        float x = 0, y = 0;
        ASSERT_TRUE(playerAt(r.output, x, y)) << r.output;
        EXPECT_GT(x, 28.0f);
        EXPECT_LT(x, 38.0f);
        EXPECT_NEAR(y, 0.7f, 0.05f) << "standing on the platform's top, level with the banks";
    }
}

TEST_F(ShowcaseRun, TheWalkBreaksTheCratesOpensTheGateAndTheDoorAndLeavesByTheExit) {
    ShowcaseOutput r = play(1700,
                 "--watch Crate1.Box.HP,Crate2.Box.HP,Switch.AncientRuins_Switcher.Type,"
                 "Door1.SpriteRenderer.frame,Block.Rigidbody2D.gravityScale,BossMusic.BGMController.isTrigger,"
                 "BossBGM.AudioSource.volume,BGM.AudioSource.volume,GameManager.GameManager.currentDeathTimes "
                 "--watch-every 50");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("[error]"), std::string::npos) << r.output;
    // Both crates stand at first and are broken by the opening shots.
    EXPECT_NE(line(r.output, 50).find("Crate1.Box.HP=3 Crate2.Box.HP=3"), std::string::npos) << r.output;
    EXPECT_NE(line(r.output, 150).find("Crate1.Box.HP=missing Crate2.Box.HP=missing"), std::string::npos) << r.output;
    // The trap hangs until the runner passes its area, then falls.
    EXPECT_NE(line(r.output, 850).find("Block.Rigidbody2D.gravityScale=0"), std::string::npos) << r.output;
    EXPECT_NE(line(r.output, 900).find("Block.Rigidbody2D.gravityScale=3.5"), std::string::npos) << r.output;
    // The switch is there until the shot at the checkpoint, and the door until the plate.
    EXPECT_NE(line(r.output, 900).find("Switch.AncientRuins_Switcher.Type=0"), std::string::npos) << r.output;
    EXPECT_NE(line(r.output, 1000).find("Switch.AncientRuins_Switcher.Type=missing"), std::string::npos) << r.output;
    EXPECT_NE(line(r.output, 1050).find("Door1.SpriteRenderer.frame=0"), std::string::npos) << r.output;
    EXPECT_NE(line(r.output, 1100).find("Door1.SpriteRenderer.frame=missing"), std::string::npos) << r.output;
    // The boss music takes over while the runner waits before the exit.
    EXPECT_NE(line(r.output, 1200).find("BossMusic.BGMController.isTrigger=false"), std::string::npos) << r.output;
    EXPECT_NE(line(r.output, 1300).find("BossMusic.BGMController.isTrigger=true"), std::string::npos) << r.output;
    EXPECT_NE(line(r.output, 1300).find("BGM.AudioSource.volume=0 "), std::string::npos) << r.output;
    EXPECT_NE(line(r.output, 1550).find("isTrigger=false BossBGM.AudioSource.volume=0.6 BGM.AudioSource.volume=0 "),
              std::string::npos)
        << r.output;
    // No death on the way, and the exit door leads to the stage select.
    EXPECT_NE(line(r.output, 1700).find("currentDeathTimes=0"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("scene=SelectStage"), std::string::npos) << r.output;
}

}  // namespace
