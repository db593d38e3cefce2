// The banner of the pause and fail windows and the interstitial that the advert counter calls.
#include <gtest/gtest.h>

#include "game/ads/ad_controller.hpp"
#include "game/ads/ads_game_fixture.hpp"
#include "game/ads/interstitial_ad_controller.hpp"

using ads_game_test::AdsGameTest;

namespace {

// The stage's advert object, as the template makes it, and a player that reaches it.
std::string adObject(int fill) {
    return R"({"name": "ADController", "components": [{"type": "ADController"},
              {"type": "InterstitialAdController", "FillADCounter": )" +
           std::to_string(fill) + "}]}";
}
const char* kPlayerFields = R"(, "ADBannerController": "ADController")";

}  // namespace

TEST_F(AdsGameTest, PausingAgainAndAgainMakesOneBannerView) {
    load(adObject(5), R"(, "ADCounter": 6)", kPlayerFields);
    w.step();
    auto* banner = w.find("ADController")->getComponent<game::ADController>();
    EXPECT_FALSE(banner->hasBanner);
    for (int i = 0; i < 3; ++i) {
        player->Pause();
        w.step(30);
        player->Resume();
        w.step(30);
    }
    EXPECT_TRUE(banner->hasBanner);
    ASSERT_NE(banner->bannerView, nullptr);
    EXPECT_EQ(service->liveAds(engine::AdFormat::Banner), 1);
    EXPECT_EQ(service->loadRequests(engine::AdFormat::Banner), 1);
    EXPECT_TRUE(network().bannerVisible());
    EXPECT_TRUE(shown("AdBanner"));
    EXPECT_EQ(banner->bannerView->adUnitId(), service->settings().adUnit("banner"));
    EXPECT_EQ(banner->bannerView->position(), engine::AdPosition::Bottom);

    call("ADController", "HideBanner");
    w.step();
    EXPECT_FALSE(shown("AdBanner"));
    call("ADController", "ShowBanner");
    w.step();
    EXPECT_TRUE(shown("AdBanner"));

    // The view goes with its controller.
    w.destroy(&banner->gameObject());
    w.step();
    EXPECT_EQ(service->liveAds(engine::AdFormat::Banner), 0);
    EXPECT_FALSE(shown("AdBanner"));
}

TEST_F(AdsGameTest, ShowBannerWithoutAViewDoesNothingAndAWrittenHasBannerIsCorrected) {
    load(R"({"name": "ADController", "components": [{"type": "ADController", "hasBanner": true}]})");
    w.step();
    auto* banner = w.find("ADController")->getComponent<game::ADController>();
    EXPECT_FALSE(banner->hasBanner);
    call("ADController", "ShowBanner");
    call("ADController", "HideBanner");
    w.step(90);
    EXPECT_EQ(service->liveAds(engine::AdFormat::Banner), 0);
    EXPECT_EQ(w.find("AdBanner"), nullptr);
}

TEST_F(AdsGameTest, TheCounterAtOneReachesZeroAndClosingTheAdvertRefillsIt) {
    engine::LogCapture log;
    load(adObject(5), R"(, "ADCounter": 1)", kPlayerFields);
    w.step();
    EXPECT_TRUE(log.contains("AD LOADED"));
    w.step(60);
    // A death: the player lowers the counter and asks for the advert 0.9 s later.
    gm->ADCounter -= 1;
    player->invoke("ShowAD", 0.9f);
    w.step(54);
    EXPECT_TRUE(log.contains("計數器 <=0 了 播廣告"));
    EXPECT_TRUE(log.contains("SHOW AD"));
    EXPECT_TRUE(service->coversGame());
    EXPECT_EQ(gm->ADCounter, 0);
    w.step(121);
    tapClose();
    EXPECT_FALSE(service->coversGame());
    EXPECT_EQ(gm->ADCounter, 5);
    EXPECT_TRUE(log.contains("插頁廣告結束，回填廣告計數器"));
    // A new interstitial is asked for at once; the closed one is gone.
    EXPECT_EQ(service->loadRequests(engine::AdFormat::Interstitial), 2);
    EXPECT_EQ(service->liveAds(engine::AdFormat::Interstitial), 1);
    EXPECT_EQ(log.countContaining("AD LOADED"), 2);
}

TEST_F(AdsGameTest, DeathsWithNoAdvertLoadedLeaveTheCounterBelowZeroAndTheRefillAddsToIt) {
    engine::LogCapture log;
    load(adObject(5), R"(, "ADCounter": 0)", kPlayerFields);
    // The interstitial takes its time to load: three deaths come first.
    service->settings().simulator.latencySeconds = 20;
    w.step();
    for (int death = 0; death < 3; ++death) {
        gm->ADCounter -= 1;
        call("Player_root", "ShowAD");
        w.step(60);
    }
    EXPECT_EQ(gm->ADCounter, -3);
    EXPECT_FALSE(log.contains("SHOW AD"));
    EXPECT_FALSE(service->coversGame());
    w.step(20 * 60);
    call("Player_root", "ShowAD");
    EXPECT_TRUE(log.contains("SHOW AD"));
    w.step(121);
    tapClose();
    EXPECT_EQ(gm->ADCounter, 2);
}

TEST_F(AdsGameTest, TheStageStandsStillWhileTheInterstitialIsUp) {
    load(adObject(5), R"(, "ADCounter": 0)", kPlayerFields);
    w.step(61);
    player->invoke("ShowAD", 0);
    w.step(2);
    ASSERT_TRUE(service->coversGame());
    // A designer's timer in the stage: the delayed call must not come while the advert is up.
    engine::LogCapture log;
    player->invoke("ShowAD", 0.5f);
    const double stageTime = w.time().time;
    w.step(120);
    EXPECT_EQ(w.time().time, stageTime);
    EXPECT_FALSE(log.contains("計數器 <=0 了 播廣告"));
    tapClose();
    ASSERT_FALSE(service->coversGame());
    w.step(31);
    EXPECT_TRUE(log.contains("計數器 <=0 了 播廣告"));
}
