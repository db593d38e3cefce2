// The shipped templates, played through by tapping their buttons as a player would.
#include <gtest/gtest.h>

#include "game/ads/ads_game_fixture.hpp"

using ads_game_test::AdsGameTest;

namespace {

// The tests drive the shipped templates through their own buttons: tap plays one scripted click
// and steps one frame, and the results are read back from labels, windows and the controller's
// status. Scenes are built by loadWith, or by load directly where the layout differs.
class RewardTemplates : public AdsGameTest {
protected:
    // The template under a canvas beside a coin label, with `fields` set on its controller.
    void loadWith(const std::string& templateName, const std::string& gameManagerFields, const std::string& fields = "") {
        // The fields text lands inside the component list of the Video object, so it has to be
        // whole component objects, as in the free coins test; an empty string leaves the list
        // empty and the template as shipped. The game manager text starts with a comma because it
        // continues an object already begun.
        load(R"({"name": "Screen", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
                 {"name": "Coins", "components": [{"type": "Text"}]},
                 {"name": "Video", "template": ")" +
                 templateName + R"(", "components": [)" + fields + R"(]}]}, {"name": "ADController", "template": "ADController"})",
             gameManagerFields, "", false);
        w.step();
    }
    // Taps the first shown button of that name in the next frame.
    void tap(const char* name) {
        // The click is written for frame frameCount + 1, the frame that the step below runs: at
        // frame 10 the script reads "11 click OKButton". One call therefore moves the world
        // exactly one frame, which counts in tests that time things.
        engine::InputScript script;
        std::vector<std::string> errors;
        engine::parseInputScript("taps.txt", "burstrunner-input 1\n" + std::to_string(w.time().frameCount + 1) + " click " + name + "\n",
                                 script, errors);
        auto& input = w.ensureSubsystem<engine::InputSystem>();
        input.playScript(script);
        w.step();
        // The click plays during the step, so its error can only be read afterwards; the button's
        // name in the message tells which tap failed.
        EXPECT_EQ(input.scriptError(), "") << name;
    }
    // Inactive objects and inactive children are searched too, so this reads a label whether or
    // not it can be seen; visibility is checked separately with shown. The object must exist, as
    // the result of the search is used directly.
    std::string shownText(const char* object) {
        engine::GameObject* go = w.findIncludingInactive(object);
        return go->getComponentInChildren<engine::Text>(true)->text;
    }
};

}  // namespace

TEST_F(RewardTemplates, TheContinueOfferPlaysFromOfferToBoost) {
    loadWith("RewardContinueVideo", R"(, "Language": 0)");
    player->MAXHP = 100;
    call("Video", "ShowInfoWindow");
    w.step();
    EXPECT_EQ(text("RewardInfoText"), "Watch the video, the Basic Ability is all improved LV1, and get extra Energy Burst 1 time!");
    EXPECT_EQ(shownText("OKButton"), "Watch");

    // The first press finds nothing loaded; the window says so and its button sets things back.
    tap("OKButton");
    EXPECT_TRUE(shown("VideoNotLoadWindow"));
    w.step();
    tap("CloseButton");
    EXPECT_FALSE(shown("VideoNotLoadWindow"));
    EXPECT_FALSE(shown("OKButton")) << "no video yet";
    ASSERT_TRUE(stepUntilStatus("Loaded"));
    EXPECT_TRUE(shown("OKButton"));

    tap("OKButton");
    w.step();
    EXPECT_FALSE(shown("RewardInfoWindow"));
    ASSERT_TRUE(stepUntilStatus("Rewarded"));
    // The reward is looked at only after the ad is closed, when MAXHP has gone from the 100 set
    // above to 120.
    tap("AdCloseButton");
    EXPECT_EQ(status(), "Closed");
    EXPECT_TRUE(shown("RewardedWindow"));
    EXPECT_FLOAT_EQ(player->MAXHP, 120);
    EXPECT_TRUE(shown("LoadADButton"));
    w.step();
    tap("CloseButton");
    EXPECT_FALSE(shown("RewardedWindow"));
    tap("LoadADButton");
    EXPECT_FALSE(shown("LoadADButton"));
    // One request is for the video just played and one for the tap on LoadADButton, so a total of
    // 2 leaves no room for a further request made on closing the ad.
    EXPECT_EQ(service->loadRequests(engine::AdFormat::RewardedVideo), 2);
}

TEST_F(RewardTemplates, TheFreeCoinsOfferSpeaksChineseAndLoadsTheNextVideoAfterPaying) {
    loadWith("RewardFreeCoinsVideo", R"(, "Language": 1, "unlockID": 1, "PlayerCoins": 50)",
             R"({"type": "RewardVideoController", "PlayerCoinsText": "Screen/Coins"})");
    EXPECT_EQ(shownText("FreeCoinsButton"), "免費金幣");
    tap("FreeCoinsButton");
    w.step();
    EXPECT_EQ(text("RewardInfoText"), "觀看影片，免費獲得金幣！");
    EXPECT_EQ(text("NowRewardCoinsText2"), "1,200");
    tap("OKButton");
    // Here the video finishes loading while the notice from the early press is still open, unlike
    // the first test, so OKButton can be pressed right after the notice closes.
    ASSERT_TRUE(stepUntilStatus("Loaded"));
    tap("CloseButton");
    tap("OKButton");
    ASSERT_TRUE(stepUntilStatus("Rewarded"));
    tap("AdCloseButton");
    // The 50 coins from the load plus the 1,200 promised in the window make 1,250, and the label
    // shows the same sum with its separator.
    EXPECT_EQ(gm->PlayerCoins, 1250);
    EXPECT_EQ(text("Coins"), "1,250");
    EXPECT_EQ(text("NowRewardCoinsText"), "1,200");
    w.step();
    tap("CloseButton");
    EXPECT_FALSE(shown("FreeCoinsButton")) << "hidden since the video started";
    ASSERT_TRUE(stepUntilStatus("Loaded"));
    EXPECT_TRUE(shown("FreeCoinsButton"));
}

TEST_F(RewardTemplates, TheStageClearOfferTriplesTheBonus) {
    // The player's clear screen already shows the bonus on "RankBonusText".
    load(R"({"name": "Screen", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
             {"name": "RankBonusText", "components": [{"type": "Text", "text": "+ 350"}]},
             {"name": "Video", "template": "RewardStageClearVideo", "active": false}]})",
         R"(, "Language": 0, "PlayerCoins": 700)", R"(, "RankBonus": 350)", false);
    w.step();
    // Video is loaded inactive and switched on only now, so it wakes up when RankBonusText already
    // reads "+ 350".
    w.findIncludingInactive("Video")->setActive(true);
    w.step(2);
    tap("FreeCoinsButton");
    w.step();
    EXPECT_EQ(text("RewardInfoText"), "Watch the video and the stage pays its rank bonus three times!");
    EXPECT_EQ(text("NowRewardCoinsText2"), "1,050");
    EXPECT_TRUE(watchWholeVideo("Video"));
    // The coins grow by 700, which is two more times 350, while the label shows the full three
    // times, 1,050.
    EXPECT_EQ(gm->PlayerCoins, 1400);
    EXPECT_EQ(text("RankBonusText"), "+ 1,050");
    EXPECT_FALSE(shown("FreeCoinsButton"));
}
