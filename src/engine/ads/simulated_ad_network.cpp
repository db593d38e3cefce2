/*
 * Plays an advertising network in memory: requests wait in a list with their outcome already
 * drawn, and shown adverts run on unscaled time. Each update finishes due loads, advances the
 * full-screen advert, clears the button flags and then draws, so a frame's changes appear in that
 * same frame's picture. Ads are tracked by id, events go out through the service, and release()
 * drops whatever is held for an id.
 */
#include "engine/ads/simulated_ad_network.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ads/ad.hpp"
#include "engine/ads/ad_service.hpp"
#include "engine/input/input_system.hpp"

namespace engine {

SimulatedAdNetwork::SimulatedAdNetwork() = default;
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

SimulatedAdNetwork::Banner* SimulatedAdNetwork::banner(std::uint64_t adId) {
    for (Banner& b : banners_) {
        if (b.adId == adId) return &b;
    }
    return nullptr;
}

void SimulatedAdNetwork::load(AdService& service, Ad& ad, const AdRequest& request) {
    (void)request;  // every request is served test adverts
    const SimulatedNetworkSettings& s = service.settings().simulator;
    World* world = service.world();
    const double now = world ? world->time().unscaledTime : 0;
    PendingLoad p{ad.id(), now + s.latencySeconds, true, {}};
    // Draws only where a setting leaves room for chance, so a network that always fills does
    // not disturb the game's random sequence.
    auto draw = [&]() { return world ? world->random().next01() : 0.0; };
    // A missing ad unit fails without a draw. With errorRate 0.1 and fillRate 0.8, a first draw of
    // 0.05 is an error; after a first draw of 0.5, a second of 0.85 finds no advert and one of
    // 0.79 fills.
    if (ad.adUnitId().empty()) {
        p.filled = false;
        p.message = "Invalid request: no ad unit identifier";
    } else if (s.errorRate > 0 && draw() < s.errorRate) {
        p.filled = false;
        p.message = s.errorMessage;
    } else if (s.fillRate < 1 && !(draw() < s.fillRate)) {
        p.filled = false;
        p.message = s.noFillMessage;
    }
    if (s.latencyJitterSeconds > 0) p.dueAt += draw() * s.latencyJitterSeconds;

    // A new request replaces the ad's pending one, so an ad has at most one result on the way.
    loads_.erase(std::remove_if(loads_.begin(), loads_.end(), [&](const PendingLoad& l) { return l.adId == ad.id(); }),
                 loads_.end());
    loads_.push_back(std::move(p));
    if (ad.format() == AdFormat::Banner) {
        auto& view = static_cast<BannerView&>(ad);
        // Reloading takes the strip down until the new load ends, but keeps whether it is wanted.
        if (Banner* b = banner(ad.id())) {
            b->loaded = false;
        } else {
            // Copies the view's flag, so a hide() before the first load still counts.
            banners_.push_back(Banner{ad.id(), view.size(), view.position(), false, view.isShown()});
        }
    }
}

bool SimulatedAdNetwork::show(AdService& service, Ad& ad) {
    if (ad.format() == AdFormat::Banner) {
        if (Banner* b = banner(ad.id())) b->shown = true;
        return true;
    }
    // One full-screen advert at a time; an id of 0 marks the slot as free.
    if (shown_.adId != 0) return false;
    World* world = service.world();
    shown_ = Shown{ad.id(), ad.format(), world ? world->time().unscaledTime : 0, false, false};
    // A press left over from before must not act on this advert.
    closePressed_ = learnMorePressed_ = giveUp_ = false;
    service.post(ad.id(), AdEventKind::Opening);
    if (ad.format() == AdFormat::RewardedVideo) service.post(ad.id(), AdEventKind::Started);
    return true;
}

void SimulatedAdNetwork::hide(AdService& service, Ad& ad) {
    (void)service;
    if (Banner* b = banner(ad.id())) b->shown = false;
}

void SimulatedAdNetwork::release(AdService& service, Ad& ad) {
    (void)service;
    const std::uint64_t id = ad.id();
    loads_.erase(std::remove_if(loads_.begin(), loads_.end(), [&](const PendingLoad& l) { return l.adId == id; }),
                 loads_.end());
    if (Banner* b = banner(id)) {
        // The next frame draws any other banner still up.
        if (b->loaded && b->shown) screen_.hideBanner();
        banners_.erase(banners_.begin() + (b - banners_.data()));
    }
    // No Closed event is posted here: the advert just leaves the screen.
    if (shown_.adId == id) {
        shown_ = Shown{};
        screen_.hideFullScreen();
    }
}

bool SimulatedAdNetwork::bannerVisible() const {
    return std::any_of(banners_.begin(), banners_.end(), [](const Banner& b) { return b.loaded && b.shown; });
}

void SimulatedAdNetwork::update(AdService& service, World& world) {
    const double now = world.time().unscaledTime;
    finishLoads(service, now);
    if (shown_.adId != 0) runShown(service, world, now);
    // Cleared even when nothing is shown, so a press lives for one update. A close pressed too
    // early is dropped, not kept until the advert may close.
    closePressed_ = learnMorePressed_ = giveUp_ = false;
    draw(service, world, now);
}

void SimulatedAdNetwork::finishLoads(AdService& service, double now) {
    // In the order they were asked for; a handler cannot add loads here (it runs later).
    std::size_t kept = 0;
    // Unfinished loads slide down over finished ones. With due times 5, 1 and 4 at time 4, the
    // first stays, the other two finish, kept ends at 1 and the list shrinks to one entry.
    for (std::size_t i = 0; i < loads_.size(); ++i) {
        PendingLoad& l = loads_[i];
        if (l.dueAt > now) {
            if (kept != i) loads_[kept] = std::move(l);
            ++kept;
            continue;
        }
        if (Banner* b = banner(l.adId)) b->loaded = l.filled;
        service.loadFinished(l.adId, l.filled, l.message);
    }
    loads_.resize(kept);
}

void SimulatedAdNetwork::runShown(AdService& service, World& world, double now) {
    const SimulatedNetworkSettings& s = service.settings().simulator;
    const double elapsed = now - shown_.since;
    const bool video = shown_.format == AdFormat::RewardedVideo;
    // The reward is settled before closing, so a video closed in the very frame it reaches full
    // length still pays. The tiny tolerance absorbs rounding in the subtracted times.
    if (video && !shown_.rewarded && elapsed + 1e-9 >= s.videoSeconds) {
        shown_.rewarded = true;
        service.post(shown_.adId, AdEventKind::Rewarded, {}, Reward{s.rewardType, s.rewardAmount});
    }
    shown_.closable = video ? shown_.rewarded : elapsed + 1e-9 >= s.interstitialCloseSeconds;
    if (learnMorePressed_) service.post(shown_.adId, AdEventKind::LeavingApplication);
    const auto* input = world.subsystem<InputSystem>();
    const bool back = input && input->backKeyDown();
    if (giveUp_ || back || (closePressed_ && shown_.closable)) close(service);
}

void SimulatedAdNetwork::close(AdService& service) {
    const std::uint64_t id = shown_.adId;
    // Freed first, so the slot is already empty when the service hears that the advert ended; the
    // id is copied beforehand for that reason.
    shown_ = Shown{};
    service.post(id, AdEventKind::Closed);
    service.showEnded(id);
}

void SimulatedAdNetwork::draw(AdService& service, World& world, double now) {
    AdScreenView v;
    // Newest first: of several visible banners, only the last one added is drawn.
    for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
        if (it->loaded && it->shown) {
            v.banner = true;
            v.bannerSize = it->size;
            v.bannerPosition = it->position;
            break;
        }
    }
    if (shown_.adId != 0) {
        const SimulatedNetworkSettings& s = service.settings().simulator;
        const bool video = shown_.format == AdFormat::RewardedVideo;
        const double length = video ? s.videoSeconds : s.interstitialCloseSeconds;
        const double left = std::max(0.0, length - (now - shown_.since));
        v.fullScreen = true;
        v.format = shown_.format;
        v.closable = shown_.closable;
        // Rounds up, so 2.4 seconds left reads 3 and 0 appears only at the end; the tolerance
        // keeps 3.0000000001 from reading 4.
        v.secondsLeft = static_cast<int>(std::ceil(left - 1e-9));
        // A video of 30 seconds with 18 left gives 0.4; a zero length counts as complete.
        v.progress = length > 0 ? static_cast<float>(std::clamp(1.0 - left / length, 0.0, 1.0)) : 1.0f;
    }
    screen_.show(world, v);
}

}  // namespace engine
