// The device back key on each kind of screen, and in a stage at each moment of a run.
#include <gtest/gtest.h>

#include "engine/platform/app_services.hpp"
#include "game/menus/esc_key_controller.hpp"
#include "game/player/player_controller.hpp"
#include "menus_fixture.hpp"

using menus_test::MenuTest;
using menus_test::pressBack;
using menus_test::shown;
using testing_support::TestWorld;

// The panel starts inactive, so seeing it after the step is the work of the key alone.
TEST_F(MenuTest, BackKeyTypeTwoShowsTheExitPanelAndStopsTheGame) {
    TestWorld w;
    w.load(menus_test::scene({R"({"name": "EscKey", "components": [{"type": "EscKeyController", "Type": 2, "ExitGameUI": "ExitPanel"}]})",
                              R"({"name": "ExitPanel", "active": false})"}));
    w.step();
    pressBack();
    w.step();
    EXPECT_TRUE(shown(w, "ExitPanel"));
    EXPECT_EQ(w.time().timeScale, 0);
    pressBack();  // again while it shows: the same, nothing more
    w.step();
    EXPECT_TRUE(shown(w, "ExitPanel"));
    EXPECT_EQ(w.time().timeScale, 0);
    // The panel is closed through its operation because the key only ever opens it here: the
    // second press above left it up and the time scale at 0.
    EXPECT_EQ(w.callOperation(*w.find("EscKey"), "CloseExitGameUI"), 1);
    EXPECT_FALSE(shown(w, "ExitPanel"));
    EXPECT_EQ(w.time().timeScale, 1);
    // The quit request lives outside the test world. Clearing it first means the true below can
    // only come from ExitGame, and clearing it afterwards keeps it from leaking into later tests.
    engine::clearQuitRequest();
    w.callOperation(*w.find("EscKey"), "ExitGame");
    EXPECT_TRUE(engine::quitRequested());
    engine::clearQuitRequest();
}

TEST_F(MenuTest, BackKeyTypeOneLoadsItsSceneAtOnceAndOtherTypesDoNothing) {
    // Declared outside the inner block so that it serves both worlds. Type 7 also names StartMenu,
    // so staying on test.json is down to the type and not to a missing scene.
    menus_test::SceneFolder folder({"StartMenu"});
    {
        TestWorld w;
        w.load(menus_test::scene({R"({"name": "EscKey", "components": [{"type": "EscKeyController", "Type": 7, "SceneName": "StartMenu"}]})"}));
        w.step();
        pressBack();
        // Three steps, where type 1 below needs only one, so a late load would be noticed too.
        w.step(3);
        EXPECT_EQ(w.activeSceneName(), "test.json");
        EXPECT_EQ(w.time().timeScale, 1);
    }
    TestWorld w;
    w.load(menus_test::scene({R"({"name": "EscKey", "components": [{"type": "EscKeyController", "Type": 1, "SceneName": "StartMenu"}]})"}));
    // Several steps without a key press show that the load is caused by the key and not by the
    // component's start.
    w.step(5);
    EXPECT_EQ(w.activeSceneName(), "test.json") << "nothing without the key";
    pressBack();
    w.step();
    EXPECT_EQ(w.activeSceneName(), "StartMenu");
}

TEST_F(MenuTest, BackKeyInAStagePausesOnlyARunningStage) {
    enum class Moment { Countdown, Running, Dead, Cleared };
    struct Case {
        const char* what;
        Moment moment;
        bool pauses;
    };
    // Only the running stage may pause. In the other three moments the key has to leave both the
    // pause panel and the time scale as they were.
    const Case cases[] = {{"during the start countdown", Moment::Countdown, false},
                          {"while running", Moment::Running, true},
                          {"after death", Moment::Dead, false},
                          {"after the clear", Moment::Cleared, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture quiet;  // the bare player controller reports its missing parts
        // A new world for each case, so the flags and the stopped time of one moment cannot carry
        // over to the next.
        TestWorld w;
        // Chosen around the 0.2 s run below: a countdown of 5 s is still going by then, and one of
        // 0.05 s is long over. The other two countdowns, at 10 s, are far too long to matter.
        const char* countdown = c.moment == Moment::Countdown ? "5" : "0.05";
        // The back key's object comes first, so it reads the player before the player's own frame step.
        w.load(menus_test::scene({menus_test::gameManager(),
                                  R"({"name": "EscKey", "components": [{"type": "EscKeyController", "Type": 0, "Player_root": "Player_root"}]})",
                                  R"({"name": "Player_root", "components": [{"type": "PlayerController", "StageID": 1,
                                      "GameStartCountDownSec": )" + std::string(countdown) + R"(, "CountDownSec": 10, "ClearCountDownSec": 10,
                                      "PauseUI": "PauseUI", "ButtonUIObject": "Buttons"}]})",
                                  R"({"name": "PauseUI", "active": false})", R"({"name": "Buttons"})"}));
        w.stepSeconds(0.2f);
        auto* player = menus_test::componentOn<game::PlayerController>(w, "Player_root");
        ASSERT_NE(player, nullptr);
        // Confirms the moment was really reached; otherwise a wrong countdown would look like a
        // fault of the back key.
        EXPECT_EQ(player->GameStart, c.moment != Moment::Countdown);
        // The flags are set directly, after the wait and just before the key, so the key is tested
        // against the flag alone, without whatever else a real death or clear brings along.
        if (c.moment == Moment::Dead) player->isDead = true;
        if (c.moment == Moment::Cleared) player->isClear = true;
        pressBack();
        w.step();
        EXPECT_EQ(shown(w, "PauseUI"), c.pauses);
        EXPECT_EQ(w.time().timeScale, c.pauses ? 0 : 1);
    }
}

TEST_F(MenuTest, BackKeyTypeZeroWithoutAPlayerReportsTheSceneOnce) {
    TestWorld w;
    w.load(menus_test::scene({R"({"name": "EscKey", "components": [{"type": "EscKeyController", "Type": 0}]})"}));
    w.step();
    // Capturing starts after the load and the first step, so the one report counted below was made
    // by a key press, and the other two presses added none.
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        pressBack();
        w.step();
    }
    EXPECT_EQ(log.countContaining("\"Player_root\" with a PlayerController is missing"), 1);
    EXPECT_EQ(w.time().timeScale, 1);
}
