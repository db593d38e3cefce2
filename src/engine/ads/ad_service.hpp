#pragma once
// The world's advertising service: the settings of config/ads.json, the shared rewarded video,
// every live advert object and the network behind them (the simulated one by default). Events
// are queued by the network and handed to the listeners at the start of a frame (World step 2),
// so the game's handlers run on the game thread in step with the frame loop.
//
// While a full-screen advert is shown the world is frozen (World::setFrozen): the game behind it
// does not advance, its widgets take no input (only the advert's own do) and the master volume
// is 0; closing the advert lets the game go on from the frame where it stood.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ad_backend.hpp"
#include "engine/ads/ad_events.hpp"
#include "engine/ads/ad_input_lock.hpp"
#include "engine/ads/ad_settings.hpp"
#include "engine/core/world.hpp"

namespace engine {

class RewardBasedVideoAd;

class AdService : public Subsystem {
public:
    // Settings from config/ads.json (problems logged), the simulated network.
    AdService();
    ~AdService() override;

    // The world's service, created on first use. Always reach it through here.
    static AdService& ensure(World& world);
    World* world() const { return world_; }

    AdSettings& settings() { return settings_; }
    const AdSettings& settings() const { return settings_; }
    // Problems found in config/ads.json when the service was made.
    const std::vector<std::string>& settingsProblems() const { return settingsProblems_; }

    RewardBasedVideoAd& rewardBasedVideo();
    AdBackend& backend() { return *backend_; }
    // Adverts already loaded or shown by the old back end are forgotten.
    void setBackend(std::unique_ptr<AdBackend> backend);

    // --- for back ends
    // The outcome of a load: the advert is loaded (and Loaded is posted) or failed (and
    // FailedToLoad is posted with `message`).
    void loadFinished(std::uint64_t adId, bool filled, const std::string& message);
    // A full-screen advert was closed: it must be loaded again before it can be shown.
    void showEnded(std::uint64_t adId);
    void post(std::uint64_t adId, AdEventKind kind, std::string message = {}, Reward reward = {});
    Ad* find(std::uint64_t adId) const;

    // --- counts for tools and tests
    int loadRequests(AdFormat format) const { return loadRequests_[index(format)]; }
    int liveAds(AdFormat format) const;
    bool coversGame() const { return backend_->coversGame(); }
    std::size_t queuedEvents() const { return queue_.size(); }

    void deliverQueued(World& world) override;

private:
    friend class Ad;
    struct QueuedEvent {
        std::uint64_t adId;
        AdEventKind kind;
        std::string message;
        Reward reward;
    };
    static std::size_t index(AdFormat f) { return static_cast<std::size_t>(f); }
    std::uint64_t add(Ad& ad);
    void remove(Ad& ad);
    void load(Ad& ad, const AdRequest& request);
    bool show(Ad& ad);
    void hide(Ad& ad);
    // Freezes or lets go of the world to match whether an advert covers it.
    void followCover();
    static void deliver(Ad& ad, const QueuedEvent& e);

    World* world_ = nullptr;
    AdSettings settings_;
    std::vector<std::string> settingsProblems_;
    std::unique_ptr<AdBackend> backend_;
    std::vector<Ad*> ads_;
    std::uint64_t nextId_ = 1;
    std::unique_ptr<RewardBasedVideoAd> video_;
    std::vector<QueuedEvent> queue_, delivering_;
    std::array<int, 3> loadRequests_{};
    AdInputLock inputLock_;
    bool covering_ = false;
    bool releaseFingers_ = false;
    float volumeBehind_ = 1;
};

}  // namespace engine
