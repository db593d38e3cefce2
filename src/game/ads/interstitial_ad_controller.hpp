#pragma once
// The interstitial of a stage: loaded when the controller first runs, shown by the player
// controller's ShowAD when the advert counter has run out, and replaced after each close,
// which refills the counter by FillADCounter. Must sit on the object named "ADController".
#include <cstdint>
#include <memory>

#include "engine/ads/interstitial_ad.hpp"
#include "engine/core/component.hpp"

namespace game {

class InterstitialAdController : public engine::Component, public engine::AdListener {
public:
    std::int32_t FillADCounter = 0;

    void RequestInterstitialAds();
    void showInterstitialAd();
    void Interstitial_OnAdClosed(engine::Ad& sender, const engine::AdEventArgs& args);

    void start() override;
    void onAdClosed(engine::Ad& sender, const engine::AdEventArgs& args) override { Interstitial_OnAdClosed(sender, args); }

private:
    std::unique_ptr<engine::InterstitialAd> interstitial;
};

}  // namespace game
