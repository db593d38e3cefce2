#pragma once
// The continue offer of a stage's fail window: a rewarded video that makes the player stronger
// for the rest of the stage, refills HP and grants extra energy-burst charges, more with each
// further video before the next clear (VideoRewardLevel of the game state). Listens to the
// shared video from its first frame until it is disabled, cleared at the stage's end, or
// Destroy() is called; the player controller calls ShowInfoWindow and Clear.
#include <cstdint>

#include "engine/core/component.hpp"
#include "game/ads/reward_video.hpp"

namespace game {

class ContinueRewardVideoController : public engine::Component,
                                      public RewardVideoEvents<ContinueRewardVideoController> {
public:
    engine::ComponentRef<engine::Text> RewardInfoText;
    std::int32_t VideoRewardLevel = 0;
    engine::ObjectRef PlayerControllerObject;
    engine::ObjectRef gameManager;
    engine::ObjectRef OKButton;
    engine::ObjectRef LoadADButton;
    engine::ObjectRef RewardInfoWindow;
    engine::ObjectRef RewardedWindow;
    engine::ObjectRef VideoNotLoadWindow;
    engine::ComponentRef<engine::Text> RewardVideoLogText;

    void RequestRewardedVideo();
    void ShowRewardBasedAd();
    void ResetMessage();
    void Destroy();
    void ShowInfoWindow();
    void UpdateRewardInfoText();
    void Clear();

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
    void applyBoost();

    engine::RewardBasedVideoAd* rewardBasedVideo = nullptr;
};

// The offer text for a reward level in a language (0 English, 1 Chinese); null for any other
// language, whose label keeps the scene's text.
const char* continueOfferText(std::int32_t videoRewardLevel, std::int32_t language);

}  // namespace game
