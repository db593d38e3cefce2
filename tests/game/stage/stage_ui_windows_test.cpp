// The pause and fail windows of the shared stage template, used through their buttons.
#include "game/ads/ad_controller.hpp"
#include "game/stage/camera_controller.hpp"
#include "stage_ui_fixture.hpp"

using stage_ui_test::area;
using stage_ui_test::Course;
using stage_ui_test::StageUiTest;

namespace {

// Whether the advert banner is on the screen.
bool bannerShown(testing_support::TestWorld& w) {
    auto* ads = w.find("ADController")->getComponent<game::ADController>();
    return ads && ads->bannerView && ads->bannerView->isShown();
}

// Water to the left of the start, a checkpoint and then water to the right.
Course waterBothWays() {
    return Course{"", area("WaterLeft", "Water", -4) + R"(, {"name": "CheckPoint", "template": "CheckPoint", "position": [4, 0]})" +
                          area("WaterRight", "Water", 10)};
}

TEST_F(StageUiTest, TheFailWindowOffersWhatTheCheckpointStateAllows) {
    struct Case {
        const char* walk;
        bool continueShown, replayShown, checkedReplayShown;
        float respawnX;
    };
    const Case cases[] = {
        {"ButtonLeft", false, true, false, 0},   // drowned before the checkpoint: replay only
        {"ButtonRight", true, false, true, 4},   // drowned after it: continue there, or start over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walk);
        loadAndStart(waterBothWays());
        input({std::string("down ") + c.walk});
        stepUntil([&] { return p->isDead; }, 240);
        ASSERT_TRUE(p->isDead);
        input({std::string("up ") + c.walk});
        EXPECT_FALSE(visible("FailUI"));
        stepUntil([&] { return visible("FailUI"); }, 120);
        ASSERT_TRUE(visible("FailUI"));
        EXPECT_EQ(w().time().timeScale, 0);
        EXPECT_EQ(visible("ButtonContinue"), c.continueShown);
        EXPECT_EQ(visible("ButtonContinueVideo"), c.continueShown);  // the boost offer goes with the continue
        EXPECT_EQ(visible("ButtonReplay"), c.replayShown);
        EXPECT_EQ(visible("ButtonCheckedReplay"), c.checkedReplayShown);
        EXPECT_TRUE(visible("ButtonFailSelectStage"));
        EXPECT_NEAR(p->transform().position().x, c.respawnX, 0.01f);
        EXPECT_EQ(text("FailUI", "Panel/Title"), "You fell in the water!");
    }
}

TEST_F(StageUiTest, ContinueClosesTheFailWindowAndPlaysOnWithFullHP) {
    loadAndStart(waterBothWays());
    input({"down ButtonRight"});
    stepUntil([&] { return p->isDead; }, 240);
    // The camera stays on the body while the runner is dead ...
    auto* camera = obj("Main Camera")->getComponent<game::CameraController>();
    EXPECT_EQ(camera->Player.get(), obj("Player_root"));
    input({"up ButtonRight"});
    stepUntil([&] { return visible("FailUI"); }, 120);
    ASSERT_TRUE(visible("ButtonContinue"));

    EXPECT_TRUE(bannerShown(w()));
    tap("ButtonContinue");
    EXPECT_FALSE(bannerShown(w()));  // the banner belongs to the windows, not to play
    EXPECT_FALSE(visible("FailUI"));
    EXPECT_EQ(w().time().timeScale, 1);
    EXPECT_EQ(p->HP, p->MAXHP);
    EXPECT_TRUE(visible("ButtonRight"));
    // ... and looks ahead of the runner again once it plays on.
    EXPECT_EQ(camera->Player.get(), obj("CameraTarget"));
    // The run goes on from the checkpoint: the controls move the player again.
    const float x = p->transform().position().x;
    input({"down ButtonLeft"});
    w().step(20);
    EXPECT_LT(p->transform().position().x, x - 2);
}

TEST_F(StageUiTest, LeavingAfterADeathKeepsOrClearsTheDeathCount) {
    struct Case {
        bool pastCheckpoint;
        const char* button;
        const char* scene;
        int deathsAfter;
    };
    const Case cases[] = {
        {false, "ButtonReplay", "Stage001", 1},          // replaying keeps the count
        {true, "ButtonCheckedReplay", "Stage001", 1},
        {false, "ButtonFailSelectStage", "SelectStage", 0},  // leaving for the stage select ends it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        loadAndStart(waterBothWays());
        const char* walk = c.pastCheckpoint ? "ButtonRight" : "ButtonLeft";
        input({std::string("down ") + walk});
        stepUntil([&] { return p->isDead; }, 240);
        input({std::string("up ") + walk});
        stepUntil([&] { return visible("FailUI"); }, 120);
        ASSERT_EQ(gm->currentDeathTimes, 1);

        tap(c.button);
        w().step();
        EXPECT_EQ(w().activeSceneName(), c.scene);
        EXPECT_EQ(w().time().timeScale, 1);
        // The game state lives on across the load; the new scene's copy removed itself.
        auto* state = w().find("GameManager")->getComponent<game::GameManager>();
        EXPECT_EQ(state, gm);
        EXPECT_EQ(state->currentDeathTimes, c.deathsAfter);
    }
}

TEST_F(StageUiTest, PauseStopsTheGameUntilResume) {
    loadAndStart();
    EXPECT_FALSE(visible("PauseUI"));
    tap("ButtonPause");
    EXPECT_TRUE(visible("PauseUI"));
    EXPECT_FALSE(visible("Controls"));
    EXPECT_EQ(w().time().timeScale, 0);
    EXPECT_EQ(text("PauseUI", "Panel/Title"), "Paused");
    EXPECT_TRUE(bannerShown(w()));
    const std::string time = text("StageTimeText");
    w().step(30);
    EXPECT_EQ(text("StageTimeText"), time);

    tap("ButtonResume");
    EXPECT_FALSE(bannerShown(w()));
    EXPECT_FALSE(visible("PauseUI"));
    EXPECT_TRUE(visible("Controls"));
    EXPECT_EQ(w().time().timeScale, 1);
    w().step(30);
    EXPECT_NE(text("StageTimeText"), time);
}

TEST_F(StageUiTest, TheBackKeyPausesOnlyOnceTheStageHasStarted) {
    load();
    input({"back"});
    EXPECT_FALSE(visible("PauseUI"));  // still counting down
    stepUntil([&] { return p->GameStart; }, 120);
    input({"back"});
    EXPECT_TRUE(visible("PauseUI"));
    tap("ButtonPauseSelectStage");
    w().step();
    EXPECT_EQ(w().activeSceneName(), "SelectStage");
}

}  // namespace
