/*
 * Offers a video for coins on a menu screen and pays when the reward event arrives. awake()
 * fetches the shared video, start() works out the amount and takes the listener slot, and the
 * handlers pass parts() on to the reward_video functions. Only the reward handler adds work of its
 * own: it pays, refreshes the labels and saves. The amount is kept in NowRewardCoins, which
 * start() shows and the reward handler pays.
 */
#include "game/ads/reward_video_controller.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/format.hpp"
#include "engine/core/registry.hpp"
#include "game/ads/ad_account.hpp"
#include "game/state/game_manager.hpp"

namespace game {

// Built afresh on each call: the references bind to this controller's fields, but the video
// pointer is copied, so a set made before awake() would hold null. The values follow the order of
// RewardVideoParts; swapping the two windows would still compile, as both are ObjectRef.
RewardVideoParts RewardVideoController::parts() {
    return RewardVideoParts{*this, ad_account::kFreeCoinsVideo, rewardBasedVideo, RewardInfoWindow, VideoNotLoadWindow,
                            RewardVideoLogText, FreeCoinsButton, "FreeCoinsButton"};
}

void RewardVideoController::awake() { rewardBasedVideo = reward_video::shared(*this); }

void RewardVideoController::start() {
    const char* step = "RewardVideoController.start";
    if (GameManager* gm = reward_video::gameState(*this, gameManager, step)) {
        // With unlockID 3 this gives 3 * 200 + 1000 = 1600. The sum is done in 64 bits and
        // clamped, so a huge unlockID ends at the int32 limit instead of overflowing.
        NowRewardCoins = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{gm->unlockID} * 200 + 1000, INT32_MIN, INT32_MAX));
        reward_video::setLabel(*this, step, NowRewardCoinsText2, "NowRewardCoinsText2",
                               engine::formatN0(NowRewardCoins));
    }
    // Outside the if, so the events are heard even when no game state was found.
    reward_video::listen(*this, rewardBasedVideo);
}

void RewardVideoController::onDisable() { reward_video::stopListening(*this, rewardBasedVideo); }

// The same release as onDisable(), callable by its registered name. A controller that has taken
// the slot in between keeps it.
void RewardVideoController::Destroy() { reward_video::stopListening(*this, rewardBasedVideo); }

void RewardVideoController::RequestRewardedVideo() { reward_video::request(parts()); }

void RewardVideoController::ShowRewardBasedAd() { reward_video::show(parts()); }

void RewardVideoController::ResetMessage() { reward_video::resetMessage(parts()); }

void RewardVideoController::HandleRewardBasedVideoLoaded(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::loaded(parts());
}

void RewardVideoController::HandleRewardBasedVideoFailedToLoad(engine::Ad&, const engine::AdFailedToLoadEventArgs& args) {
    reward_video::failedToLoad(parts(), args.message);
}

void RewardVideoController::HandleRewardBasedVideoOpened(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::opened(parts());
}

void RewardVideoController::HandleRewardBasedVideoStarted(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::started(parts());
}

void RewardVideoController::HandleRewardBasedVideoClosed(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::closed(parts());
}

// The sum paid is NowRewardCoins; the amount in args goes to the shared part alone. Without a game
// state the method stops after that part: no coins, no reward window, no save.
void RewardVideoController::HandleRewardBasedVideoRewarded(engine::Ad&, const engine::Reward& args) {
    const char* step = "RewardVideoController.HandleRewardBasedVideoRewarded";
    reward_video::rewarded(parts(), args);
    GameManager* gm = reward_video::gameState(*this, gameManager, step);
    if (!gm) return;
    gm->addCoins(NowRewardCoins);
    // Reads the total after addCoins(), so the label includes the new coins.
    reward_video::setLabel(*this, step, PlayerCoinsText, "PlayerCoinsText", engine::formatN0(gm->PlayerCoins));
    reward_video::setShown(*this, step, RewardedWindow, "RewardedWindow", true);
    reward_video::setLabel(*this, step, NowRewardCoinsText, "NowRewardCoinsText", engine::formatN0(NowRewardCoins));
    gm->Save();
}

void RewardVideoController::HandleRewardBasedVideoLeftApplication(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::leftApplication(parts());
}

namespace {
// The handlers are not registered, since RewardVideoEvents calls them directly.
const auto reg = engine::registerComponent<RewardVideoController>("RewardVideoController")
                     .field<&RewardVideoController::FreeCoinsButton>("FreeCoinsButton")
                     .field<&RewardVideoController::PlayerCoinsText>("PlayerCoinsText")
                     .field<&RewardVideoController::gameManager>("gameManager")
                     .field<&RewardVideoController::NowRewardCoins>("NowRewardCoins")
                     .field<&RewardVideoController::NowRewardCoinsText>("NowRewardCoinsText")
                     .field<&RewardVideoController::NowRewardCoinsText2>("NowRewardCoinsText2")
                     .field<&RewardVideoController::RewardInfoWindow>("RewardInfoWindow")
                     .field<&RewardVideoController::RewardedWindow>("RewardedWindow")
                     .field<&RewardVideoController::VideoNotLoadWindow>("VideoNotLoadWindow")
                     .field<&RewardVideoController::RewardVideoLogText>("RewardVideoLogText")
                     .op<&RewardVideoController::RequestRewardedVideo>("RequestRewardedVideo")
                     .op<&RewardVideoController::ShowRewardBasedAd>("ShowRewardBasedAd")
                     .op<&RewardVideoController::ResetMessage>("ResetMessage")
                     .op<&RewardVideoController::Destroy>("Destroy");
}  // namespace

}  // namespace game
