#pragma once
// The stage-clear screen's offer: a rewarded video that pays twice the stage's rank bonus once
// more, so the stage pays three times its bonus in all. Listens to the shared video whenever it
// is enabled (the clear screen is shown after the continue controller has let go).
#include <cstdint>

#include "engine/core/component.hpp"
#include "game/ads/reward_video.hpp"

namespace game {

class StageClearRewardVideoController : public engine::Component,
                                        public RewardVideoEvents<StageClearRewardVideoController> {
public:
    engine::ObjectRef FreeCoinsButton;
    engine::ObjectRef OKButton;
    engine::ComponentRef<engine::Text> PlayerCoinsText;
    engine::ObjectRef gameManager;
    engine::ObjectRef PlayerController;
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
    void onEnable() override;
    void start() override;
    void onDisable() override;

private:
    RewardVideoParts parts();
    // What the stage pays in all once the video has paid: the bonus and twice the bonus.
    std::int64_t wholeGain() const;

    engine::RewardBasedVideoAd* rewardBasedVideo2 = nullptr;
};

}  // namespace game
