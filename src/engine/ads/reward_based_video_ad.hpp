#pragma once
// The one rewarded-video object of the whole application, as the phone SDKs offer it: every
// screen that offers a video loads and shows this same object, each for its own ad unit, and it
// has one listener at a time (see Ad::setListener). A video pays (onAdRewarded) only when
// watched to the end, before it is closed.
#include <string>

#include "engine/ads/ad.hpp"

namespace engine {

class World;

class RewardBasedVideoAd : public Ad {
public:
    // The world's shared object (created with its AdService).
    static RewardBasedVideoAd& instance(World& world);

    explicit RewardBasedVideoAd(AdService& service);
    ~RewardBasedVideoAd() override;

    void loadAd(const AdRequest& request, const std::string& adUnitId);
    // Does nothing unless loaded; returns whether it was shown.
    bool show();
};

}  // namespace engine
