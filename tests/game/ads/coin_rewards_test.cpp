// The two coin rewards: the stage-clear bonus and the menu's free coins.
#include <gtest/gtest.h>

#include "engine/core/format.hpp"
#include "game/ads/ads_game_fixture.hpp"
#include "game/ads/reward_video_controller.hpp"
#include "game/ads/stage_clear_reward_video_controller.hpp"

using ads_game_test::AdsGameTest;

TEST_F(AdsGameTest, TheStageClearVideoPaysTwiceTheRankBonusSoTheStagePaysThreeTimes) {
    load(ads_game_test::stageClearController(), R"(, "PlayerCoins": 2000)", R"(, "RankBonus": 500)");
    w.step();
    EXPECT_EQ(text("NowRewardCoinsText2"), "1,500");
    EXPECT_EQ(w.find("ClearVideoController")->getComponent<game::StageClearRewardVideoController>()->NowRewardCoins, 1000);
    ASSERT_TRUE(watchWholeVideo("ClearVideoController"));
    EXPECT_EQ(gm->PlayerCoins, 3000);
    EXPECT_EQ(text("RankBonusText"), "+ 1,500");
    EXPECT_EQ(text("NowRewardCoinsText"), "1,500");
    EXPECT_TRUE(shown("RewardedWindow"));
    EXPECT_FALSE(shown("FreeCoinsButton"));
    EXPECT_EQ(engine::saveStore().getInt("PlayerCoins", -1), 3000) << "the coins were saved";
}

TEST_F(AdsGameTest, TheStageClearBonusOfAHugeRankBonusStaysWithinTheCoinLimits) {
    load(ads_game_test::stageClearController(), R"(, "PlayerCoins": 2000000000)", R"(, "RankBonus": 2000000000)");
    w.step();
    EXPECT_EQ(text("NowRewardCoinsText2"), "3,221,225,470");
    ASSERT_TRUE(watchWholeVideo("ClearVideoController"));
    EXPECT_EQ(gm->PlayerCoins, INT32_MAX);
}

namespace {
struct FreeCoinsCase {
    std::int32_t unlockID;
    std::int32_t perVideo;
    const char* shown;
};
class FreeCoins : public AdsGameTest, public ::testing::WithParamInterface<FreeCoinsCase> {};
}  // namespace

TEST_P(FreeCoins, PayAThousandAndTwoHundredPerUnlockedStageEveryVideo) {
    const FreeCoinsCase& c = GetParam();
    load(ads_game_test::freeCoinsController(), R"(, "PlayerCoins": 300, "unlockID": )" + std::to_string(c.unlockID));
    w.step();
    EXPECT_EQ(text("NowRewardCoinsText2"), c.shown);
    ASSERT_TRUE(watchWholeVideo("FreeCoinsController"));
    EXPECT_EQ(gm->PlayerCoins, 300 + c.perVideo);
    EXPECT_EQ(text("PlayerCoinsText"), engine::formatN0(300 + c.perVideo));
    EXPECT_EQ(text("NowRewardCoinsText"), c.shown);
    EXPECT_TRUE(shown("RewardedWindow"));
    EXPECT_EQ(engine::saveStore().getInt("PlayerCoins", -1), 300 + c.perVideo);

    // The amount was fixed when the screen opened.
    gm->unlockID += 3;
    ASSERT_TRUE(watchWholeVideo("FreeCoinsController"));
    EXPECT_EQ(gm->PlayerCoins, 300 + 2 * c.perVideo);
}

INSTANTIATE_TEST_SUITE_P(ByUnlockedStages, FreeCoins,
                         ::testing::Values(FreeCoinsCase{1, 1200, "1,200"}, FreeCoinsCase{5, 2000, "2,000"},
                                           FreeCoinsCase{24, 5800, "5,800"}));

TEST_F(AdsGameTest, OnlyOneControllerHearsTheSharedVideo) {
    // A stage with the continue offer and the clear screen (hidden until the clear).
    load(ads_game_test::continueController() + ", " + ads_game_test::stageClearController(false), R"(, "PlayerCoins": 0)",
         R"(, "RankBonus": 100)");
    w.step();
    engine::RewardBasedVideoAd& video = engine::RewardBasedVideoAd::instance(w);
    EXPECT_EQ(video.listenerComponent()->type().name, "ContinueRewardVideoController");

    // The clear screen shows up while the continue controller still listens (a scene that
    // forgot to call Clear): the clear screen takes the slot, and the reward is paid once.
    engine::LogCapture log;
    w.findIncludingInactive("ClearVideoController")->setActive(true);
    EXPECT_EQ(video.listenerComponent()->type().name, "StageClearRewardVideoController");
    EXPECT_TRUE(log.contains("takes the listener slot from \"VideoController\" (ContinueRewardVideoController)"));
    w.step();
    player->MAXHP = 100;
    ASSERT_TRUE(watchWholeVideo("ClearVideoController"));
    EXPECT_EQ(gm->PlayerCoins, 200);
    EXPECT_FLOAT_EQ(player->MAXHP, 100) << "the continue reward was not granted too";
    EXPECT_EQ(gm->VideoRewardLevel, 0);

    // Hiding the clear screen lets go; the continue controller, once let go, does not take it back.
    w.find("ClearVideoController")->setActive(false);
    EXPECT_EQ(video.listenerComponent(), nullptr);
}
