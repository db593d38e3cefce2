#pragma once
// Shared by the advertising tests: a component that listens to an advert and writes down what it
// hears, frame by frame, and a world whose simulated network has known settings.
#include <string>
#include <vector>

#include "engine/ads/ad_events.hpp"
#include "engine/ads/ad_service.hpp"
#include "engine/ads/simulated_ad_network.hpp"
#include "engine/core/component.hpp"
#include "support/fixture.hpp"

namespace ads_test {

class AdProbe : public engine::Component, public engine::AdListener {
public:
    std::vector<std::string> heard;  // "FRAME event[ detail]"
    std::int32_t updates = 0;
    std::int32_t clicks = 0;
    std::int32_t invoked = 0;
    bool replaced = false;

    void Click() { ++clicks; }
    void Invoked() { ++invoked; }
    void update() override { ++updates; }

    void onAdLoaded(engine::Ad&, const engine::AdEventArgs&) override { note("loaded"); }
    void onAdFailedToLoad(engine::Ad&, const engine::AdFailedToLoadEventArgs& a) override { note("failed " + a.message); }
    void onAdOpening(engine::Ad&, const engine::AdEventArgs&) override { note("opening"); }
    void onAdStarted(engine::Ad&, const engine::AdEventArgs&) override { note("started"); }
    void onAdClosed(engine::Ad&, const engine::AdEventArgs&) override { note("closed"); }
    void onAdRewarded(engine::Ad&, const engine::Reward& r) override;
    void onAdLeavingApplication(engine::Ad&, const engine::AdEventArgs&) override { note("left"); }
    void onAdListenerReplaced(engine::Ad&) override { replaced = true; }

    // The events heard, without their frames.
    std::vector<std::string> kinds() const;
    // The frame of the first event that starts with `what`, or -1.
    long long frameOf(const std::string& what) const;

private:
    void note(const std::string& what);
};

// A network with no chance in it: every load fills after exactly one second.
inline void steadyNetwork(engine::AdService& s) {
    engine::SimulatedNetworkSettings& n = s.settings().simulator;
    n.fillRate = 1;
    n.errorRate = 0;
    n.latencySeconds = 1;
    n.latencyJitterSeconds = 0;
    n.videoSeconds = 5;
    n.interstitialCloseSeconds = 2;
    n.rewardType = "coins";
    n.rewardAmount = 10;
}

// A world with one object "Probe" carrying an AdProbe, and its steady ad service.
struct AdWorld {
    testing_support::TestWorld w;
    AdProbe* probe = nullptr;
    engine::AdService* service = nullptr;

    explicit AdWorld(const std::string& sceneObjects = "");
    engine::SimulatedAdNetwork& network() { return static_cast<engine::SimulatedAdNetwork&>(service->backend()); }
    // Steps until the probe hears `what` (at most `maxFrames`); returns whether it did.
    bool stepUntil(const std::string& what, int maxFrames = 600);
};

}  // namespace ads_test
