// The continue video of a stage's fail window: the boost it grants, its offer text and the way
// a video gets from "not loaded" to "rewarded".
#include <gtest/gtest.h>

#include "game/ads/ads_game_fixture.hpp"
#include "game/ads/continue_reward_video_controller.hpp"

using ads_game_test::AdsGameTest;

namespace {

// Filled by position, so the order matters: MAXHP, BulletDamage, isHurtTimer, isInvincibleTimer,
// speed.
struct Stats {
    float maxHP, damage, hurt, invincible, speed;
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The charges are the expected final value of ExtraEnergyBurstChance, not an increase.
struct BoostCase {
    const char* name;
    std::int32_t level;  // VideoRewardLevel of the game state
    Stats before;
    Stats after;
    std::int32_t charges;
};

// Upgrade level 0 and 10 statistics.
constexpr Stats kLevel0{100, 1, 0.5f, 1, 10};
// Four of these are upper limits; the hurt time is a lower one, because a boost shortens it.
constexpr Stats kBounds{300, 2, 0.1f, 2, 12};

// Adds the case parameter to the shared fixture, so each row runs in a fresh world.
class ContinueBoost : public AdsGameTest, public ::testing::WithParamInterface<BoostCase> {};

}  // namespace

// Puts the player into the row's starting state, watches one whole video and compares every
// statistic. The boost is read from the level before the video; the level itself then goes up by
// one.
TEST_P(ContinueBoost, RaisesEveryStatisticUpToItsBoundRefillsHPAndSetsTheCharges) {
    const BoostCase& c = GetParam();
    load(ads_game_test::continueController(), R"(, "VideoRewardLevel": )" + std::to_string(c.level));
    w.step();
    player->MAXHP = c.before.maxHP;
    // One point of health makes the refill visible: it must end at the new maximum, not at the old
    // one or at 1 plus the gain.
    player->HP = 1;
    player->BulletDamage = c.before.damage;
    player->isHurtTimer = c.before.hurt;
    player->isInvincibleTimer = c.before.invincible;
    player->speed = c.before.speed;
    // Starting from 9 separates setting from adding: the first video must leave 1, where adding
    // would leave 10.
    player->ExtraEnergyBurstChance = 9;
    ASSERT_TRUE(watchWholeVideo("VideoController"));

    EXPECT_FLOAT_EQ(player->MAXHP, c.after.maxHP);
    EXPECT_FLOAT_EQ(player->HP, c.after.maxHP);
    // Steps such as 0.1 have no exact float form, so the sums are compared with a small tolerance.
    EXPECT_NEAR(player->BulletDamage, c.after.damage, 1e-5f);
    EXPECT_NEAR(player->isHurtTimer, c.after.hurt, 1e-5f);
    EXPECT_NEAR(player->isInvincibleTimer, c.after.invincible, 1e-5f);
    EXPECT_NEAR(player->speed, c.after.speed, 1e-5f);
    EXPECT_EQ(player->ExtraEnergyBurstChance, c.charges) << "set, not added";
    // Holds for odd levels as well: -4 is treated as the first video yet moves on to -3, and 7
    // moves on to 8 although the boost no longer grows.
    EXPECT_EQ(gm->VideoRewardLevel, c.level + 1);
    EXPECT_TRUE(shown("RewardedWindow"));
    EXPECT_TRUE(shown("LoadADButton"));
}

// One step is +20 health, +0.1 damage, -0.04 hurt time, +0.1 invincible time and +0.2 speed. The
// first three videos give 1, 3 and 5 steps, so the second takes 100 health to 160 and the third
// takes 200 to exactly 300. From level 3 on the rows expect 5 charges and stop at the bounds: 250
// health ends at 300.
INSTANTIATE_TEST_SUITE_P(
    Levels, ContinueBoost,
    ::testing::Values(
        BoostCase{"FirstVideoAtUpgradeLevel0", 0, kLevel0, {120, 1.1f, 0.46f, 1.1f, 10.2f}, 1},
        BoostCase{"SecondVideo", 1, kLevel0, {160, 1.3f, 0.38f, 1.3f, 10.6f}, 2},
        BoostCase{"ThirdVideoReachesTheBoundsExactly", 2, {200, 1.5f, 0.3f, 1.5f, 11}, kBounds, 3},
        BoostCase{"FourthVideoAtTheBoundsStaysThere", 3, kBounds, kBounds, 5},
        BoostCase{"LaterVideosGiveTheLastRowAndStopAtTheBounds", 7, {250, 1.5f, 0.3f, 1.5f, 11}, kBounds, 5},
        BoostCase{"ALevelBelowZeroCountsAsTheFirst", -4, kLevel0, {120, 1.1f, 0.46f, 1.1f, 10.2f}, 1}),
    [](const ::testing::TestParamInfo<BoostCase>& i) { return std::string(i.param.name); });

TEST_F(AdsGameTest, AfterAStageClearTheNextStagesFirstVideoIsAgainTheSmallest) {
    // The player field names the continue controller's object, which is how StageClear() can reach
    // it and switch it off.
    load(ads_game_test::continueController(), "", R"(, "ContinueRewardVideoControllerObject": "VideoController")");
    w.step();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(watchWholeVideo("VideoController"));
    EXPECT_EQ(gm->VideoRewardLevel, 3);

    // The stage is cleared: the player controller lets the continue controller go and resets
    // the level; the game state lives on into the next stage.
    player->StageClear();
    // Without this reset the next video would count as the fourth and give 5 charges instead of 1.
    EXPECT_EQ(gm->VideoRewardLevel, 0);
    EXPECT_FALSE(shown("VideoController"));
    EXPECT_EQ(engine::RewardBasedVideoAd::instance(w).listenerComponent(), nullptr);

    // Goes through the world rather than the fixture's load(), which would put a new GameManager
    // into the scene. This scene has none, so gm goes on serving as the state carried over from
    // the cleared stage.
    w.load(R"({"objects": [{"name": "Player_root", "components": [{"type": "PlayerController", "enabled": false}]}, )" +
           ads_game_test::offerScreen() + ", " + ads_game_test::continueController() + "]}");
    // The earlier pointer belonged to the previous scene's player, so it is looked up again before
    // use.
    player = w.find("Player_root")->getComponent<game::PlayerController>();
    w.step();
    // Known starting values make the size of the boost readable: 120 and 1.1 are one step, whereas
    // a fourth video would have reached the bounds.
    player->MAXHP = 100;
    player->BulletDamage = 1;
    ASSERT_TRUE(watchWholeVideo("VideoController"));
    EXPECT_FLOAT_EQ(player->MAXHP, 120);
    EXPECT_NEAR(player->BulletDamage, 1.1f, 1e-5f);
    EXPECT_EQ(player->ExtraEnergyBurstChance, 1);
    EXPECT_EQ(gm->VideoRewardLevel, 1);
}

// Follows one video through its whole life and checks status label, windows, log and request count
// at each stage, so a change in the order of events shows up here first.
TEST_F(AdsGameTest, AVideoGoesFromNotLoadedThroughLoadedToRewardedWithItsStatusAndLogLines) {
    load(ads_game_test::continueController());
    w.step();
    engine::LogCapture log;
    call("VideoController", "ShowInfoWindow");
    ASSERT_TRUE(shown("RewardInfoWindow"));

    // Nothing is loaded: the not-loaded window, and exactly one request.
    call("VideoController", "ShowRewardBasedAd");
    EXPECT_TRUE(shown("VideoNotLoadWindow"));
    EXPECT_EQ(service->loadRequests(engine::AdFormat::RewardedVideo), 1);
    // The offer window is already open, so this shows that the button itself is still off while
    // the video loads.
    EXPECT_FALSE(shown("OKButton"));
    ASSERT_TRUE(stepUntilStatus("Loaded"));
    EXPECT_TRUE(shown("OKButton"));
    EXPECT_TRUE(log.contains("HandleRewardBasedVideoLoaded event received"));
    // Still one: the load that has just finished is the one ShowRewardBasedAd asked for, with no
    // second request beside it.
    EXPECT_EQ(service->loadRequests(engine::AdFormat::RewardedVideo), 1);
    EXPECT_EQ(engine::RewardBasedVideoAd::instance(w).adUnitId(), service->settings().adUnit("continueVideo"));

    // The watch button shows it; opening and starting hide the offer.
    call("VideoController", "ShowRewardBasedAd");
    // One frame is enough for both the opened and the started event, so the status already reads
    // as the later of the two.
    w.step();
    EXPECT_EQ(status(), "Started");
    EXPECT_TRUE(log.contains("HandleRewardBasedVideoOpened event received"));
    EXPECT_TRUE(log.contains("HandleRewardBasedVideoStarted event received"));
    EXPECT_FALSE(shown("RewardInfoWindow"));
    EXPECT_FALSE(shown("OKButton"));
    ASSERT_TRUE(stepUntilStatus("Rewarded"));
    EXPECT_TRUE(log.contains("HandleRewardBasedVideoRewarded event received for 10 coins"));
    EXPECT_TRUE(shown("RewardedWindow"));
    // The reward came while the video was still up; closing is a separate event that replaces the
    // "Rewarded" status.
    tapClose();
    EXPECT_EQ(status(), "Closed");
    EXPECT_TRUE(log.contains("HandleRewardBasedVideoClosed event received"));
    EXPECT_EQ(service->loadRequests(engine::AdFormat::RewardedVideo), 1) << "nothing asks again by itself";

    call("VideoController", "ResetMessage");
    EXPECT_EQ(status(), "");
}

TEST_F(AdsGameTest, AFailedLoadShowsItsMessageClosesTheOfferAndIsNotRetried) {
    load(ads_game_test::continueController());
    // Set after load(), which puts the fill rate back to 1, and before the request, so that the
    // request finds no advert.
    service->settings().simulator.fillRate = 0;
    service->settings().simulator.noFillMessage = "No fill";
    w.step();
    call("VideoController", "ShowInfoWindow");
    call("VideoController", "ShowRewardBasedAd");
    engine::LogCapture log;
    // The network's message is joined to the prefix without a space, and the wait compares the
    // whole text.
    ASSERT_TRUE(stepUntilStatus("FailedToLoad:No fill"));
    EXPECT_TRUE(log.contains("HandleRewardBasedVideoFailedToLoad event received with message: No fill"));
    EXPECT_FALSE(shown("RewardInfoWindow"));
    EXPECT_TRUE(shown("VideoNotLoadWindow"));
    // Five seconds is five times the load delay, so a retry would have raised the count to 2 by
    // now.
    w.step(300);
    EXPECT_EQ(service->loadRequests(engine::AdFormat::RewardedVideo), 1);
}

TEST_F(AdsGameTest, AVideoClosedBeforeItsEndGrantsNothing) {
    load(ads_game_test::continueController());
    w.step();
    player->MAXHP = 100;
    player->HP = 40;
    call("VideoController", "ShowRewardBasedAd");
    ASSERT_TRUE(stepUntilStatus("Loaded"));
    call("VideoController", "ShowRewardBasedAd");
    // Two seconds into a five-second video, so the reward is not yet due.
    w.step(120);
    // Closes through the network instead of the close button that tapClose() taps.
    network().closeShownAd();
    w.step();
    EXPECT_EQ(status(), "Closed");
    // Runs well past the moment the video would have ended, so a reward that still arrived late
    // would change the status or the statistics.
    w.step(400);
    EXPECT_EQ(status(), "Closed");
    EXPECT_FLOAT_EQ(player->MAXHP, 100);
    EXPECT_FLOAT_EQ(player->HP, 40);
    EXPECT_EQ(gm->VideoRewardLevel, 0);
    EXPECT_FALSE(shown("RewardedWindow"));
}

TEST_F(AdsGameTest, ResetMessageHidesTheWatchButtonOnlyWhileNothingIsLoaded) {
    load(ads_game_test::continueController());
    w.step();
    // The offer window has to be open, or the watch button inside it could not count as shown
    // below.
    call("VideoController", "ShowInfoWindow");
    call("VideoController", "RequestRewardedVideo");
    ASSERT_TRUE(stepUntilStatus("Loaded"));
    // A loaded video is waiting at this point, so only the message is cleared and the button stays
    // usable.
    call("VideoController", "ResetMessage");
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(shown("OKButton"));
    call("VideoController", "ShowRewardBasedAd");
    ASSERT_TRUE(stepUntilStatus("Rewarded"));
    tapClose();
    w.findIncludingInactive("OKButton")->setActive(true);
    call("VideoController", "ResetMessage");
    EXPECT_FALSE(shown("OKButton"));
}

TEST_F(AdsGameTest, TheContinueControllerStopsListeningWhenDisabledClearedOrDestroyed) {
    // Each round loads its scene anew, so one way of letting go cannot hide the failure of
    // another. "Clear" and "Destroy" are operation names passed to call(); "disable" only selects
    // the other branch.
    for (const char* how : {"disable", "Clear", "Destroy"}) {
        load(ads_game_test::continueController());
        w.step();
        engine::RewardBasedVideoAd& video = engine::RewardBasedVideoAd::instance(w);
        auto* c = w.find("VideoController")->getComponent<game::ContinueRewardVideoController>();
        // Without this check the empty slot at the end would prove nothing, as the controller
        // might never have listened.
        ASSERT_TRUE(video.isListener(*c)) << how;
        if (std::string(how) == "disable") {
            c->setEnabled(false);
        } else {
            call("VideoController", how);
        }
        // Checked with no step in between: the slot must be free at once, not from the next frame.
        EXPECT_EQ(video.listenerComponent(), nullptr) << how;
    }
}

namespace {
// The text is the whole expected label, compared character by character.
struct OfferCase {
    std::int32_t level;
    std::int32_t language;
    const char* text;
};
class ContinueOffer : public AdsGameTest, public ::testing::WithParamInterface<OfferCase> {};
}  // namespace

// Opening the offer window is what writes the text, so level and language go into the game state
// before the scene starts.
TEST_P(ContinueOffer, NamesTheNextBoostInTheChosenLanguage) {
    const OfferCase& c = GetParam();
    load(ads_game_test::continueController(),
         R"(, "VideoRewardLevel": )" + std::to_string(c.level) + R"(, "Language": )" + std::to_string(c.language));
    w.step();
    call("VideoController", "ShowInfoWindow");
    EXPECT_EQ(text("RewardInfoText"), c.text);
    EXPECT_TRUE(shown("RewardInfoWindow"));
    // The controller's own copy of the level must equal the game state's, unclamped: level 6 stays
    // 6 although its text is the same as for level 3.
    EXPECT_EQ(w.find("VideoController")->getComponent<game::ContinueRewardVideoController>()->VideoRewardLevel, c.level);
}

// The steps named here match the boost table: LV1, LV3 and LV5 for levels 0 to 2, then one fixed
// text from level 3 on. Language 99 has no text of its own, so the label keeps the "scene offer"
// that offerScreen() gave it.
INSTANTIATE_TEST_SUITE_P(
    Texts, ContinueOffer,
    ::testing::Values(
        OfferCase{0, 0, "Watch the video, the Basic Ability is all improved LV1, and get extra Energy Burst 1 time!"},
        OfferCase{1, 0, "Watch the video, the Basic Ability is all improved LV3, and get extra Energy Burst 2 time!"},
        OfferCase{2, 0, "Watch the video, the Basic Ability is all improved LV5, and get extra Energy Burst 3 time!"},
        OfferCase{3, 0, "Watch the video, the Basic Ability is all improved to LV10, and get extra Energy Burst 5 times!"},
        OfferCase{6, 0, "Watch the video, the Basic Ability is all improved to LV10, and get extra Energy Burst 5 times!"},
        OfferCase{0, 1, "觀看影片，基本能力全部提升LV1，並獲得額外的能量衝擊1次！"},
        OfferCase{2, 1, "觀看影片，基本能力全部提升LV5，並獲得額外的能量衝擊3次！"},
        OfferCase{4, 1, "觀看影片，基本能力全部提升至 LV10，並獲得額外能量衝擊5次！"},
        OfferCase{1, 99, "scene offer"}));
