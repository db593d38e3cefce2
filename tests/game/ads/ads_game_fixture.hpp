/*
 * Joins hand-written JSON pieces into one scene, loads it into a test world and drives advert
 * controllers through it by operation name. The string builders only return text; the fixture's
 * load() puts the pieces in order, then fills the game state, player and service pointers that the
 * helpers and tests share. A test calls load() first, changes simulator settings after it, and
 * then steps frames. Progress is read back from the scene itself, mainly from the status label, so
 * the waiting helpers depend on the controller under test writing its state there.
 */
#pragma once
// Small scenes for the advert controllers: the game state, a player (switched off, so only its
// fields and operations are used), the windows and labels the controllers switch, and a steady
// simulated network (every load fills after one second; videos last five seconds).
#include <gtest/gtest.h>

#include <string>

#include "engine/ads/ad_service.hpp"
#include "engine/ads/simulated_ad_network.hpp"
#include "engine/core/log.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/platform_events.hpp"
#include "engine/store/save_store.hpp"
#include "engine/ui/text.hpp"
#include "game/player/player_controller.hpp"
#include "game/state/game_manager.hpp"
#include "support/fixture.hpp"

namespace ads_game_test {

// The windows and labels of an offer screen, under "UI".
inline std::string offerScreen() {
    // Name and text go into the JSON unescaped, so neither may contain a quote or a backslash.
    auto text = [](const char* name, const char* s) {
        return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "Text", "text": ")" + s + R"("}]})";
    };
    auto button = [](const char* name, bool active) {
        return std::string(R"({"name": ")") + name + R"(", "active": )" + (active ? "true" : "false") +
               R"(, "components": [{"type": "Image"}, {"type": "Button"}]})";
    };
    // OKButton starts inactive inside an inactive window, so it counts as shown only after both
    // have been switched on. RewardInfoText starts as "scene offer", which lets a test tell an
    // untouched label from one a controller has written.
    return R"({"name": "UI", "components": [{"type": "Canvas"}, {"type": "CanvasScaler"}], "children": [
        {"name": "RewardInfoWindow", "active": false, "children": [)" +
           text("RewardInfoText", "scene offer") + ", " + button("OKButton", false) + R"(]},
        {"name": "RewardedWindow", "active": false},
        {"name": "VideoNotLoadWindow", "active": false},
        {"name": "LoadADButton", "active": false},
        )" + button("FreeCoinsButton", true) +
           ", " + text("RewardVideoLogText", "") + ", " + text("RankBonusText", "+ 500") + ", " +
           text("NowRewardCoinsText", "") + ", " + text("NowRewardCoinsText2", "") + ", " + text("PlayerCoinsText", "") + "]}";
}

// The common window fields of a controller, pointing into offerScreen().
inline std::string windowFields() {
    // Carries no comma at either end: each builder ends its own fields with a comma and appends
    // this last, just before the closing braces.
    return R"("RewardInfoWindow": "UI/RewardInfoWindow", "RewardedWindow": "UI/RewardedWindow",
              "VideoNotLoadWindow": "UI/VideoNotLoadWindow", "RewardVideoLogText": "UI/RewardVideoLogText")";
}

// The paths must match the names in offerScreen() and the Player_root object that load() writes.
// The name is a parameter default because tests look the object up as VideoController.
inline std::string continueController(const std::string& name = "VideoController") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "ContinueRewardVideoController",
        "RewardInfoText": "UI/RewardInfoWindow/RewardInfoText", "PlayerControllerObject": "Player_root",
        "OKButton": "UI/RewardInfoWindow/OKButton", "LoadADButton": "UI/LoadADButton", )" +
           windowFields() + "}]}";
}

// With active false the object is in the scene but hidden, so a test can switch it on later and
// watch it take over from another controller.
inline std::string stageClearController(bool active = true) {
    return R"({"name": "ClearVideoController", "active": )" + std::string(active ? "true" : "false") +
           R"(, "components": [{"type": "StageClearRewardVideoController",
        "FreeCoinsButton": "UI/FreeCoinsButton", "OKButton": "UI/RewardInfoWindow/OKButton",
        "NowRewardCoinsText": "UI/NowRewardCoinsText", "NowRewardCoinsText2": "UI/NowRewardCoinsText2", )" +
           windowFields() + "}]}";
}

inline std::string freeCoinsController() {
    return R"({"name": "FreeCoinsController", "components": [{"type": "RewardVideoController",
        "FreeCoinsButton": "UI/FreeCoinsButton", "PlayerCoinsText": "UI/PlayerCoinsText",
        "NowRewardCoinsText": "UI/NowRewardCoinsText", "NowRewardCoinsText2": "UI/NowRewardCoinsText2", )" +
           windowFields() + "}]}";
}

class AdsGameTest : public ::testing::Test {
protected:
    // A store without a file and an emptied event queue keep coins, levels and taps of one test
    // from reaching the next.
    void SetUp() override {
        engine::saveStore().openWithoutFile("advert tests keep the store in memory");
        engine::clearFaultMemory();
        engine::PlatformEventQueue::global().clear();
    }
    void TearDown() override {
        engine::saveStore().close();
        engine::PlatformEventQueue::global().clear();
    }

    // GameManager, Player_root (with `playerFields`), the offer screen unless left out, and `objects`.
    void load(const std::string& objects, const std::string& gameManagerFields = "", const std::string& playerFields = "",
              bool withOfferScreen = true) {
        // Extra fields are pasted straight after an existing field, so each such string must be
        // empty or begin with a comma, as in `, "PlayerCoins": 300`. The objects string is the
        // opposite: it has no leading comma, since one is added here when it is not empty.
        w.load(R"({"objects": [{"name": "GameManager", "components": [{"type": "GameManager")" + gameManagerFields +
               R"(}]}, {"name": "Player_root", "tag": "Player", "components": [{"type": "PlayerController", "enabled": false)" +
               playerFields + "}]}" + (withOfferScreen ? ", " + offerScreen() : "") + (objects.empty() ? "" : ", " + objects) +
               "]}");
        gm = w.find("GameManager")->getComponent<game::GameManager>();
        player = w.find("Player_root")->getComponent<game::PlayerController>();
        // These values are written after the scene is loaded and before its first step. Since
        // every call of load() sets them again, a test that wants a failing or slow network must
        // change them afterwards.
        engine::AdService& s = engine::AdService::ensure(w);
        engine::SimulatedNetworkSettings& n = s.settings().simulator;
        n.fillRate = 1;
        n.errorRate = 0;
        n.latencySeconds = 1;
        n.latencyJitterSeconds = 0;
        n.videoSeconds = 5;
        // The interstitial tests step 121 frames, just over these two seconds at 60 frames a
        // second, before they tap the close button.
        n.interstitialCloseSeconds = 2;
        service = &s;
    }

    // The cast is unchecked, so it holds only while the service runs on the simulated network, and
    // only after load() has set the service pointer.
    engine::SimulatedAdNetwork& network() { return static_cast<engine::SimulatedAdNetwork&>(service->backend()); }
    bool shown(const char* name) {
        // A missing object and a hidden one both give false, so a misspelt name would satisfy an
        // EXPECT_FALSE.
        engine::GameObject* go = w.findIncludingInactive(name);
        return go && go->activeInHierarchy();
    }
    std::string text(const char* name) { return w.findIncludingInactive(name)->getComponent<engine::Text>()->text; }
    std::string status() { return text("RewardVideoLogText"); }
    void call(const char* object, const char* op) {
        engine::GameObject* go = w.findIncludingInactive(object);
        // A failed ASSERT leaves only this helper; the test is marked as failed but carries on
        // after the call.
        ASSERT_NE(go, nullptr) << object;
        ASSERT_GT(w.callOperation(*go, op), 0) << object << " " << op;
    }
    // Steps until the status line reads `s` (at most ten seconds).
    bool stepUntilStatus(const std::string& s) {
        // The status is compared before the first step, so a text that is already there returns at
        // once without moving time. The 600 frames cover the one-second load and the five-second
        // video with room to spare.
        for (int i = 0; i < 600 && status() != s; ++i) w.step();
        return status() == s;
    }
    // Taps the advert's close button in the next frame, as a player would.
    void tapClose() {
        engine::InputScript script;
        std::vector<std::string> errors;
        // The script names an absolute frame: at frame 400 it reads "401 click AdCloseButton". It
        // must therefore be handed over before the single step that reaches that frame.
        engine::parseInputScript("close.txt",
                                 "burstrunner-input 1\n" + std::to_string(w.time().frameCount + 1) + " click AdCloseButton\n",
                                 script, errors);
        w.ensureSubsystem<engine::InputSystem>().playScript(script);
        w.step();
    }
    // Loads a video (ShowRewardBasedAd finds none and asks), then shows and watches it to the end
    // and closes it. Returns whether the reward arrived.
    bool watchWholeVideo(const char* controller) {
        // Needs a state with no video loaded, because the same operation asks for a video or shows
        // one depending on that. The reward is awaited before the tap, since closing early would
        // end the video without it.
        call(controller, "ShowRewardBasedAd");
        if (!stepUntilStatus("Loaded")) return false;
        call(controller, "ShowRewardBasedAd");
        if (!stepUntilStatus("Rewarded")) return false;
        tapClose();
        return stepUntilStatus("Closed");
    }

    testing_support::TestWorld w;
    // Null until load() runs, and tied to the scene it loaded: a test that loads another scene
    // directly through the world must look up again whatever that scene replaced.
    game::GameManager* gm = nullptr;
    game::PlayerController* player = nullptr;
    engine::AdService* service = nullptr;
};

}  // namespace ads_game_test
