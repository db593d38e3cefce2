// Small parts of several screens: scaler fit, coin label, frame rate, game speed, web links and
// the maintenance operations kept out of a player's build.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/app_services.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/show_fps.hpp"
#include "menus_fixture.hpp"

using menus_test::MenuTest;
using testing_support::TestWorld;

TEST_F(MenuTest, TheScalerFollowsTheHeightOnlyOnScreensWiderThanTheReference) {
    struct Case {
        int w, h;
        float refW, refH;
        float match;
    };
    // The rule compares width / height of the screen with that of the reference. 2400 / 1080 =
    // 2.22 is above 1.78, so the height decides and the match is 1. The last row, 1.33 against
    // 0.67, shows that the orientation of the reference plays no part.
    const Case cases[] = {
        {2400, 1080, 1920, 1080, 1},  // wider than 16:9
        {1440, 1080, 1920, 1080, 0},  // narrower
        {1920, 1080, 1920, 1080, 0},  // equal ratios follow the width
        {1280, 720, 1920, 1080, 0},   // the same shape, smaller
        {1080, 2400, 1080, 1920, 0},  // a portrait phone, narrower than its reference
        {800, 600, 640, 960, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        // The screen size has to be set before loading, since the result is read without running a
        // frame.
        engine::setScreenSize(c.w, c.h);
        TestWorld w;
        // The scene starts with a match of 0.5, which is neither expected value, so a controller
        // that does nothing fails every row.
        w.load(menus_test::scene({R"({"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "CanvasScaler", "matchWidthOrHeight": 0.5,
            "referenceResolution": [)" + std::to_string(c.refW) + "," + std::to_string(c.refH) + R"(]}, {"type": "CanvasController"}]})"}));
        EXPECT_EQ(menus_test::componentOn<engine::CanvasScaler>(w, "Canvas")->matchWidthOrHeight, c.match);
    }
}

TEST_F(MenuTest, TheCoinLabelShowsTheCoinsWithThousandsSeparatorsEveryFrame) {
    TestWorld w;
    w.load(menus_test::scene({menus_test::gameManager(R"(, "PlayerCoins": 1500)"),
                              R"({"name": "Coins", "components": [{"type": "Text", "text": "?"}, {"type": "ShowCoins", "PlayerCoinsText": "."}]})"}));
    w.step();
    auto* label = menus_test::componentOn<engine::Text>(w, "Coins");
    EXPECT_EQ(label->text, "1,500");
    // Changes the game state directly and tells the label nothing: it has to pick up the new
    // amount in the next frame by itself.
    menus_test::gameState(w)->PlayerCoins = 1234567;
    w.step();
    EXPECT_EQ(label->text, "1,234,567");
    menus_test::gameState(w)->PlayerCoins = 0;
    w.step();
    EXPECT_EQ(label->text, "0");
}

TEST_F(MenuTest, TheFrameRateLabelCountsFramesOverRealTime) {
    TestWorld w;
    w.load(menus_test::scene({R"({"name": "Fps", "components": [{"type": "ShowFPS"}]})"}));
    auto* fps = menus_test::componentOn<game::ShowFPS>(w, "Fps");
    // The first frame starts the count and is counted; 29 more frames of 0.51 / 29 s each make
    // 30 frames in 0.51 s, past the half-second interval.
    w.runFrame(1.0f / 60.0f);
    EXPECT_EQ(fps->labelText(), " 0.00");
    // 28 frames of 0.51 / 29 s are about 0.492 s, just under the interval. The next frame
    // completes 0.51 s, and 30 / 0.51 = 58.82.
    for (int i = 0; i < 28; ++i) w.runFrame(0.51f / 29.0f);
    EXPECT_EQ(fps->labelText(), " 0.00") << "not yet half a second";
    w.runFrame(0.51f / 29.0f);
    EXPECT_EQ(fps->labelText(), " 58.82");
    EXPECT_EQ(engine::gui::labelCount(w), 1u) << "drawn in the immediate-mode pass";
    // The time scale does not change the count.
    w.setTimeScale(0);
    // 30 frames would make exactly 0.5 s, which float rounding could leave just short, so one more
    // is run. The rate is 60.00 whether the interval closes at frame 30 or 31.
    for (int i = 0; i < 31; ++i) w.runFrame(1.0f / 60.0f);
    EXPECT_EQ(fps->labelText(), " 60.00");
}

TEST_F(MenuTest, SpeedButtonsSetTheTimeScale) {
    TestWorld w;
    w.load(menus_test::scene({R"({"name": "Speed", "components": [{"type": "SpeedUpButton", "SpeedUpX": 2.5}]})"}));
    w.callOperation(*w.find("Speed"), "SpeedUp");
    EXPECT_EQ(w.time().timeScale, 2.5f);
    // Speed1 goes back to normal speed whatever SpeedUpX is.
    w.callOperation(*w.find("Speed"), "Speed1");
    EXPECT_EQ(w.time().timeScale, 1);
}

TEST_F(MenuTest, LinkButtonsOpenOnlyWebLinks) {
    std::vector<std::string> opened;
    // Replaces the system's link opener with a recorder, so no browser starts. The recorder refers
    // to the local list by reference, so it must be taken out again before the test ends.
    engine::LinkOpener previous = engine::setLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const char* urls[] = {"https://www.libsdl.org/", "http://box2d.org/", "file:///etc/passwd", "javascript:alert(1)",
                          "https://example.com/$(rm -rf ~)", "ftp://example.com/", ""};
    for (const char* url : urls) {
        engine::LogCapture quiet;
        TestWorld w;
        // Each address gets a fresh world and button. A web scheme alone is not enough: the https
        // address with spaces and shell characters has to be refused too, as is the empty one.
        w.load(menus_test::scene({std::string(R"({"name": "Link", "components": [{"type": "ClickOpenURL", "URL": ")") + url + "\"}]}"}));
        w.callOperation(*w.find("Link"), "OpenURL");
    }
    engine::setLinkOpener(previous);
    // Comparing the whole list also checks that each accepted link was opened only once.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://www.libsdl.org/", "http://box2d.org/"}));
}

TEST_F(MenuTest, MaintenanceOperationsWorkOnlyWithTheDebugMenus) {
    const char* ui = R"({"name": "UI", "components": [{"type": "UIController", "timer": 1}]})";
    {
        engine::setDebugMenus(false);
        TestWorld w;
        w.load(menus_test::scene({menus_test::gameManager(R"(, "PlayerCoins": 7, "unlockID": 2)"), menus_test::kFadeOut, ui}));
        engine::LogCapture log;
        for (const char* op : {"GiveMeTheMoney", "UnlockStage", "Reset"}) w.callOperation(*w.find("UI"), op);
        // One refusal for each of the three operations. The coins, the unlocked stage and the open
        // scene must all stay as they were.
        EXPECT_EQ(log.countContaining("needs a debug build or --debug-menus"), 3);
        EXPECT_EQ(menus_test::gameState(w)->PlayerCoins, 7);
        EXPECT_EQ(menus_test::gameState(w)->unlockID, 2);
        w.step();
        EXPECT_EQ(w.activeSceneName(), "test.json");
    }
    engine::setDebugMenus(true);
    // Reset goes to LogoPage, so that scene has to exist for the load to succeed.
    menus_test::SceneFolder folder({"LogoPage"});
    TestWorld w;
    w.load(menus_test::scene({menus_test::gameManager(R"(, "PlayerCoins": 7, "unlockID": 2)"), menus_test::kFadeOut, ui}));
    game::GameManager* gm = menus_test::gameState(w);
    // Puts 7 coins into the save first. This gives the "in memory only" check a row to compare
    // with and leaves Reset something to delete.
    gm->Save();
    w.callOperation(*w.find("UI"), "GiveMeTheMoney");
    w.callOperation(*w.find("UI"), "UnlockStage");
    // The coins are added to, 7 + 10000, while the unlocked stage is simply set to 999.
    EXPECT_EQ(gm->PlayerCoins, 10007);
    EXPECT_EQ(gm->unlockID, 999);
    EXPECT_EQ(saved()["PlayerCoins"].integer, 7) << "in memory only";
    w.callOperation(*w.find("UI"), "Save");
    EXPECT_EQ(saved()["PlayerCoins"].integer, 10007);
    w.callOperation(*w.find("UI"), "Reset");
    // The save is already empty before the next frame. The change of scene takes effect only with
    // the step that follows.
    EXPECT_TRUE(saved().empty());
    w.step();
    EXPECT_EQ(w.activeSceneName(), "LogoPage");
}
