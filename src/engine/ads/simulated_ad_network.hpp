#pragma once
// The default advertising back end: a network simulated inside the game, so every path of the
// adverts can be played and tested without an account or a phone.
//  - A load ends after latencySeconds (plus up to latencyJitterSeconds) of real, unscaled time,
//    so adverts load while the game is paused. It fails with errorMessage at errorRate, else
//    finds no advert (noFillMessage) unless a draw falls within fillRate. Draws come from the
//    world's random source, so a seeded headless run is deterministic.
//  - A shown advert covers the screen with an "Advertisement" label, a countdown and a close
//    button (SimulatedAdScreen). An interstitial can be closed after interstitialCloseSeconds; a
//    rewarded video pays once watched for videoSeconds, and only then shows its close button.
//    The device back key closes either at once; a video closed early pays nothing.
//  - A banner is a strip at the top or bottom of the same canvas.
#include <cstdint>
#include <vector>

#include "engine/ads/ad_backend.hpp"
#include "engine/ads/ad_events.hpp"
#include "engine/ads/banner_view.hpp"
#include "engine/ads/simulated_ad_screen.hpp"

namespace engine {

class SimulatedAdNetwork : public AdBackend {
public:
    SimulatedAdNetwork();
    ~SimulatedAdNetwork() override;

    void load(AdService& service, Ad& ad, const AdRequest& request) override;
    bool show(AdService& service, Ad& ad) override;
    void hide(AdService& service, Ad& ad) override;
    void release(AdService& service, Ad& ad) override;
    void update(AdService& service, World& world) override;
    bool coversGame() const override { return shown_.adId != 0; }
    const GameObject* interfaceRoot() const override { return screen_.root(); }

    // The on-screen buttons; both act at the start of the next frame.
    void closePressed() { closePressed_ = true; }
    void learnMorePressed() { learnMorePressed_ = true; }
    // Ends the shown advert at the next frame whatever its countdown, as the back key does.
    void closeShownAd() { giveUp_ = true; }

    // What is on the screen, for tools and tests.
    bool bannerVisible() const;
    std::size_t pendingLoads() const { return loads_.size(); }
    bool shownAdClosable() const { return shown_.adId != 0 && shown_.closable; }

private:
    struct PendingLoad {
        std::uint64_t adId;
        double dueAt;  // unscaled seconds
        bool filled;
        std::string message;
    };
    struct Banner {
        std::uint64_t adId;
        AdSize size;
        AdPosition position;
        bool loaded;
        bool shown;
    };
    struct Shown {
        std::uint64_t adId = 0;  // 0 = nothing shown
        AdFormat format = AdFormat::Interstitial;
        double since = 0;
        bool rewarded = false;
        bool closable = false;
    };
    Banner* banner(std::uint64_t adId);
    void finishLoads(AdService& service, double now);
    void runShown(AdService& service, World& world, double now);
    void close(AdService& service);
    void draw(AdService& service, World& world, double now);

    std::vector<PendingLoad> loads_;
    std::vector<Banner> banners_;
    Shown shown_;
    bool closePressed_ = false;
    bool learnMorePressed_ = false;
    bool giveUp_ = false;
    SimulatedAdScreen screen_;
};

}  // namespace engine
