/*
 * Sells a second helping of the stage's rank bonus for a watched video. awake() looks up the
 * shared video, the player and the bonus label by name; onEnable() takes the listener slot, and
 * start() doubles the player's RankBonus into NowRewardCoins. Two sums must be kept apart from
 * there on: NowRewardCoins is what the video pays, while wholeGain() is what the labels show, the
 * stage's own bonus included. The other events go through parts() to the reward_video functions.
 */
#include "game/ads/stage_clear_reward_video_controller.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/format.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/ads/ad_account.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {

// OKButton is passed as the watch button here, so the shared part hides that one and is not given
// FreeCoinsButton.
RewardVideoParts StageClearRewardVideoController::parts() {
    return RewardVideoParts{*this, ad_account::kStageClearVideo, rewardBasedVideo2, RewardInfoWindow, VideoNotLoadWindow,
                            RewardVideoLogText, OKButton, "OKButton"};
}

void StageClearRewardVideoController::awake() {
    const char* step = "StageClearRewardVideoController.awake";
    // Must be set before onEnable() runs, because listen() does nothing with a null video.
    rewardBasedVideo2 = reward_video::shared(*this);
    // Found by name when created; a scene's own value stays only if the look-up fails.
    if (engine::GameObject* gm = world().find("GameManager")) gameManager = gm;
    if (engine::GameObject* player = world().find("Player_root")) {
        PlayerController = player;
    } else {
        // Only reported: the field keeps the scene's value, and start() checks it again before
        // using it.
        reportSceneFault(*this, step, "no active object named \"Player_root\"");
    }
    // PlayerCoinsText is pointed at the rank bonus label, so the reward handler later writes the
    // whole gain over the bonus shown there. The conditional covers both a missing object and one
    // without a text.
    engine::GameObject* label = world().find("RankBonusText");
    if (engine::Text* t = label ? label->getComponent<engine::Text>() : nullptr) {
        PlayerCoinsText = t;
    } else {
        reportSceneFault(*this, step, "no active object named \"RankBonusText\" with a text label");
    }
}

// Taken on each enabling, so a screen that was hidden, and so let go of the video, hears it again
// when shown.
void StageClearRewardVideoController::onEnable() { reward_video::listen(*this, rewardBasedVideo2); }

void StageClearRewardVideoController::onDisable() { reward_video::stopListening(*this, rewardBasedVideo2); }

void StageClearRewardVideoController::Destroy() { reward_video::stopListening(*this, rewardBasedVideo2); }

void StageClearRewardVideoController::start() {
    const char* step = "StageClearRewardVideoController.start";
    engine::GameObject* playerObject = PlayerController.get();
    // The game:: prefix is needed: inside this class the plain name PlayerController means the
    // field, which hides the component type.
    auto* player = playerObject ? playerObject->getComponent<game::PlayerController>() : nullptr;
    if (!player) {
        reportSceneFault(*this, step, "\"PlayerController\" is missing or has no PlayerController");
        // Leaves NowRewardCoins as it was, and NowRewardCoinsText2 is not written.
        return;
    }
    // A RankBonus of 500 gives 1000. Doubling in 64 bits before the clamp keeps a large bonus from
    // overflowing. The bonus is read once, so a change to it after this point does not reach the
    // offer.
    NowRewardCoins = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{2} * player->RankBonus, INT32_MIN, INT32_MAX));
    reward_video::setLabel(*this, step, NowRewardCoinsText2, "NowRewardCoinsText2",
                           engine::formatN0(static_cast<double>(wholeGain())));
}

// Gets the bonus back as half of NowRewardCoins: 1000 + 500 = 1500 for a RankBonus of 500. The
// first term is widened because the sum can pass the int32 range, as 2147483647 + 1073741823 does.
// It follows NowRewardCoins, so it is 0 while that is 0.
std::int64_t StageClearRewardVideoController::wholeGain() const {
    return std::int64_t{NowRewardCoins} + NowRewardCoins / 2;
}

void StageClearRewardVideoController::RequestRewardedVideo() { reward_video::request(parts()); }

void StageClearRewardVideoController::ShowRewardBasedAd() { reward_video::show(parts()); }

void StageClearRewardVideoController::ResetMessage() { reward_video::resetMessage(parts()); }

void StageClearRewardVideoController::HandleRewardBasedVideoLoaded(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::loaded(parts());
}

void StageClearRewardVideoController::HandleRewardBasedVideoFailedToLoad(engine::Ad&,
                                                                         const engine::AdFailedToLoadEventArgs& args) {
    reward_video::failedToLoad(parts(), args.message);
}

void StageClearRewardVideoController::HandleRewardBasedVideoOpened(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::opened(parts());
}

void StageClearRewardVideoController::HandleRewardBasedVideoStarted(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::started(parts());
}

void StageClearRewardVideoController::HandleRewardBasedVideoClosed(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::closed(parts());
}

// Without a game state only the payment and the save are skipped; the labels, the window and the
// button are still brought up to date.
void StageClearRewardVideoController::HandleRewardBasedVideoRewarded(engine::Ad&, const engine::Reward& args) {
    const char* step = "StageClearRewardVideoController.HandleRewardBasedVideoRewarded";
    reward_video::rewarded(parts(), args);
    GameManager* gm = reward_video::gameState(*this, gameManager, step);
    // Adds only the doubled part, 1000 in the example, though the labels below say 1500; adding
    // wholeGain() would count the stage's own bonus too.
    if (gm) gm->addCoins(NowRewardCoins);
    const std::string gain = engine::formatN0(static_cast<double>(wholeGain()));
    reward_video::setLabel(*this, step, PlayerCoinsText, "PlayerCoinsText", "+ " + gain);
    reward_video::setShown(*this, step, RewardedWindow, "RewardedWindow", true);
    reward_video::setLabel(*this, step, NowRewardCoinsText, "NowRewardCoinsText", gain);
    // Comes after addCoins(), so the saved state holds the new coins.
    if (gm) gm->Save();
    // Done here because parts() hands the shared functions OKButton instead.
    reward_video::setShown(*this, step, FreeCoinsButton, "FreeCoinsButton", false);
}

void StageClearRewardVideoController::HandleRewardBasedVideoLeftApplication(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::leftApplication(parts());
}

namespace {
// NowRewardCoins is registered, but start() overwrites it whenever the player is found.
const auto reg = engine::registerComponent<StageClearRewardVideoController>("StageClearRewardVideoController")
                     .field<&StageClearRewardVideoController::FreeCoinsButton>("FreeCoinsButton")
                     .field<&StageClearRewardVideoController::OKButton>("OKButton")
                     .field<&StageClearRewardVideoController::PlayerCoinsText>("PlayerCoinsText")
                     .field<&StageClearRewardVideoController::gameManager>("gameManager")
                     .field<&StageClearRewardVideoController::PlayerController>("PlayerController")
                     .field<&StageClearRewardVideoController::NowRewardCoins>("NowRewardCoins")
                     .field<&StageClearRewardVideoController::NowRewardCoinsText>("NowRewardCoinsText")
                     .field<&StageClearRewardVideoController::NowRewardCoinsText2>("NowRewardCoinsText2")
                     .field<&StageClearRewardVideoController::RewardInfoWindow>("RewardInfoWindow")
                     .field<&StageClearRewardVideoController::RewardedWindow>("RewardedWindow")
                     .field<&StageClearRewardVideoController::VideoNotLoadWindow>("VideoNotLoadWindow")
                     .field<&StageClearRewardVideoController::RewardVideoLogText>("RewardVideoLogText")
                     .op<&StageClearRewardVideoController::RequestRewardedVideo>("RequestRewardedVideo")
                     .op<&StageClearRewardVideoController::ShowRewardBasedAd>("ShowRewardBasedAd")
                     .op<&StageClearRewardVideoController::ResetMessage>("ResetMessage")
                     .op<&StageClearRewardVideoController::Destroy>("Destroy");
}  // namespace

}  // namespace game
