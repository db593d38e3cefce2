#pragma once
// A full-screen advert between two moments of play. While it is shown the game behind it does
// not advance; closing it returns to the frame where the game stood.
#include <string>

#include "engine/ads/ad.hpp"

namespace engine {

class World;

class InterstitialAd : public Ad {
public:
    InterstitialAd(World& world, const std::string& adUnitId);
    ~InterstitialAd() override;

    void loadAd(const AdRequest& request);
    // Does nothing unless loaded; returns whether it was shown.
    bool show();
};

}  // namespace engine
