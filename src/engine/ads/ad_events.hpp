#pragma once
// What the advertising service tells the game, and who it tells. Every event is queued and
// handed out at the start of a frame (World step 2), on the game thread, so a listener may change
// objects and game state like any other frame code.
#include <cstdint>
#include <string>

namespace engine {

class Ad;

enum class AdFormat { Banner, Interstitial, RewardedVideo };
const char* adFormatName(AdFormat format);

enum class AdEventKind { Loaded, FailedToLoad, Opening, Started, Closed, Rewarded, LeavingApplication };
const char* adEventName(AdEventKind kind);

struct AdEventArgs {};

struct AdFailedToLoadEventArgs {
    std::string message;
};

// What the network says the viewer earned; the game decides what a reward is worth.
struct Reward {
    std::string type;
    double amount = 0;
};

// Listens to one advert object (see Ad::setListener). The sender may be destroyed by the
// handler itself (a closed interstitial replaced by a new one): do not touch it afterwards.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdLoaded(Ad& sender, const AdEventArgs& args) {}
    virtual void onAdFailedToLoad(Ad& sender, const AdFailedToLoadEventArgs& args) {}
    virtual void onAdOpening(Ad& sender, const AdEventArgs& args) {}
    virtual void onAdStarted(Ad& sender, const AdEventArgs& args) {}
    virtual void onAdClosed(Ad& sender, const AdEventArgs& args) {}
    virtual void onAdRewarded(Ad& sender, const Reward& reward) {}
    virtual void onAdLeavingApplication(Ad& sender, const AdEventArgs& args) {}
    // Another listener took this advert's slot; no further event reaches this one.
    virtual void onAdListenerReplaced(Ad& sender) {}
};

}  // namespace engine
