#pragma once
// The free-coins offer of a menu screen: a rewarded video worth 1000 coins plus 200 for each
// unlocked stage, the amount fixed when the screen opens. Listens to the shared video from its
// first frame until it is disabled or Destroy() is called.
#include <cstdint>

#include "engine/core/component.hpp"
#include "game/ads/reward_video.hpp"

namespace game {

class RewardVideoController : public engine::Component, public RewardVideoEvents<RewardVideoController> {
public:
    engine::ObjectRef FreeCoinsButton;
    engine::ComponentRef<engine::Text> PlayerCoinsText;
    engine::ObjectRef gameManager;
    std::int32_t NowRewardCoins = 0;
    engine::ComponentRef<engine::Text> NowRewardCoinsText;
    engine::ComponentRef<engine::Text> NowRewardCoinsText2;
    engine::ObjectRef RewardInfoWindow;
    engine::ObjectRef RewardedWindow;
    engine::ObjectRef VideoNotLoadWindow;
    engine::ComponentRef<engine::Text> RewardVideoLogText;

    void RequestRewardedVideo();
    void ShowRewardBasedAd();
    void ResetMessage();
    void Destroy();

    void HandleRewardBasedVideoLoaded(engine::Ad& sender, const engine::AdEventArgs& args);
    void HandleRewardBasedVideoFailedToLoad(engine::Ad& sender, const engine::AdFailedToLoadEventArgs& args);
    void HandleRewardBasedVideoOpened(engine::Ad& sender, const engine::AdEventArgs& args);
    void HandleRewardBasedVideoStarted(engine::Ad& sender, const engine::AdEventArgs& args);
    void HandleRewardBasedVideoClosed(engine::Ad& sender, const engine::AdEventArgs& args);
    void HandleRewardBasedVideoRewarded(engine::Ad& sender, const engine::Reward& args);
    void HandleRewardBasedVideoLeftApplication(engine::Ad& sender, const engine::AdEventArgs& args);

    void awake() override;
    void start() override;
    void onDisable() override;

private:
    RewardVideoParts parts();

    engine::RewardBasedVideoAd* rewardBasedVideo = nullptr;
};

}  // namespace game
