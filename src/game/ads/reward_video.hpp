#pragma once
// The life cycle the three rewarded-video controllers share: requesting and showing the one
// video object of the application, the status line, the windows and the seven event handlers'
// common part. Each controller keeps what it grants, and when it starts and stops listening,
// in its own file.
//
// A controller listens to the shared video by taking its one listener slot (Ad::setListener),
// so two controllers can never both hear the same reward.
#include <string>

#include "engine/ads/ad_events.hpp"
#include "engine/ads/reward_based_video_ad.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class GameManager;

// What the shared part works on, built by each controller from its own fields.
struct RewardVideoParts {
    engine::Component& owner;
    const char* adUnit;  // the controller's unit in config/ads.json
    engine::RewardBasedVideoAd* video;
    engine::ObjectRef& RewardInfoWindow;
    engine::ObjectRef& VideoNotLoadWindow;
    engine::ComponentRef<engine::Text>& RewardVideoLogText;
    engine::ObjectRef& watchButton;
    const char* watchButtonField;  // "OKButton" or "FreeCoinsButton"
};

// Routes the shared video's events to a controller's seven handlers, by their names.
template <class T>
class RewardVideoEvents : public engine::AdListener {
public:
    void onAdLoaded(engine::Ad& s, const engine::AdEventArgs& a) override { self().HandleRewardBasedVideoLoaded(s, a); }
    void onAdFailedToLoad(engine::Ad& s, const engine::AdFailedToLoadEventArgs& a) override {
        self().HandleRewardBasedVideoFailedToLoad(s, a);
    }
    void onAdOpening(engine::Ad& s, const engine::AdEventArgs& a) override { self().HandleRewardBasedVideoOpened(s, a); }
    void onAdStarted(engine::Ad& s, const engine::AdEventArgs& a) override { self().HandleRewardBasedVideoStarted(s, a); }
    void onAdClosed(engine::Ad& s, const engine::AdEventArgs& a) override { self().HandleRewardBasedVideoClosed(s, a); }
    void onAdRewarded(engine::Ad& s, const engine::Reward& r) override { self().HandleRewardBasedVideoRewarded(s, r); }
    void onAdLeavingApplication(engine::Ad& s, const engine::AdEventArgs& a) override {
        self().HandleRewardBasedVideoLeftApplication(s, a);
    }

private:
    T& self() { return static_cast<T&>(*this); }
};

namespace reward_video {

// The application's one video object.
engine::RewardBasedVideoAd* shared(engine::Component& owner);

template <class T>
void listen(T& controller, engine::RewardBasedVideoAd* video) {
    if (video) video->setListener(controller);
}
// Lets go of the video, unless another controller has taken it since.
void stopListening(const engine::Component& controller, engine::RewardBasedVideoAd* video);

// RequestRewardedVideo: a test request for the controller's unit.
void request(const RewardVideoParts& p);
// ShowRewardBasedAd: the video if one is loaded; otherwise the not-loaded window and a request.
void show(const RewardVideoParts& p);
// ResetMessage: clears the status line; hides the watch button while nothing is loaded.
void resetMessage(const RewardVideoParts& p);

// The handlers' shared part: status line, debug log line, windows. The reward itself is each
// controller's own.
void loaded(const RewardVideoParts& p);
void failedToLoad(const RewardVideoParts& p, const std::string& message);
void opened(const RewardVideoParts& p);
void started(const RewardVideoParts& p);
void closed(const RewardVideoParts& p);
void rewarded(const RewardVideoParts& p, const engine::Reward& reward);
void leftApplication(const RewardVideoParts& p);

// Shows or hides a referenced object; a missing one is a fault of the scene.
void setShown(const engine::Component& owner, const char* step, const engine::ObjectRef& object, const char* field,
              bool shown);
void setLabel(const engine::Component& owner, const char* step, const engine::ComponentRef<engine::Text>& label,
              const char* field, const std::string& text);
// The game state through the controller's `gameManager` field, which is filled from the object
// named "GameManager" when empty.
GameManager* gameState(const engine::Component& owner, engine::ObjectRef& gameManager, const char* step);

// A reward amount as the log shows it: plain decimal, no exponent, no trailing zeros.
std::string plainDecimal(double value);

}  // namespace reward_video
}  // namespace game
