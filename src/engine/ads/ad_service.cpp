/*
 * Moves adverts through their load and show states, queues what the back end reports and makes the
 * world follow a full-screen advert. Requests go from an Ad to the back end; outcomes come back by
 * advert id through loadFinished, post and showEnded, and deliverQueued hands the queued events to
 * listeners. followCover runs after steps that can change the cover and acts only on a transition.
 */
#include "engine/ads/ad_service.hpp"

#include <algorithm>

#include "engine/ads/ad.hpp"
#include "engine/ads/reward_based_video_ad.hpp"
#include "engine/ads/simulated_ad_network.hpp"
#include "engine/audio/master_volume.hpp"
#include "engine/core/log.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

AdService::AdService() : backend_(std::make_unique<SimulatedAdNetwork>()) {
    settings_ = AdSettings::load(settingsProblems_);
    for (const auto& p : settingsProblems_) logError(p);
}

AdService::~AdService() {
    if (covering_) setMasterVolume(volumeBehind_);
    // Destroyed while ads_ and backend_ are intact: an Ad's destructor calls remove(), which uses
    // both.
    video_.reset();
    // Advert objects owned by others may outlive the world; they find no service then.
    for (Ad* ad : ads_) ad->service_ = nullptr;
    ads_.clear();
}

AdService& AdService::ensure(World& world) {
    AdService& s = world.ensureSubsystem<AdService>();
    if (!s.world_) s.world_ = &world;
    return s;
}

RewardBasedVideoAd& AdService::rewardBasedVideo() {
    if (!video_) video_ = std::make_unique<RewardBasedVideoAd>(*this);
    return *video_;
}

void AdService::setBackend(std::unique_ptr<AdBackend> backend) {
    if (!backend) return;
    for (Ad* ad : ads_) {
        backend_->release(*this, *ad);
        ad->state_ = Ad::State::Empty;
    }
    backend_ = std::move(backend);
    // Events of the old back end must not reach listeners now that the adverts are back to Empty.
    queue_.clear();
    followCover();
}

std::uint64_t AdService::add(Ad& ad) {
    ads_.push_back(&ad);
    // Ids rise from 1 and are not reused, so an event still queued for a destroyed advert finds
    // nothing, even if a new advert takes the same address.
    return nextId_++;
}

void AdService::remove(Ad& ad) {
    backend_->release(*this, ad);
    ads_.erase(std::remove(ads_.begin(), ads_.end(), &ad), ads_.end());
    followCover();
}

Ad* AdService::find(std::uint64_t adId) const {
    for (Ad* ad : ads_) {
        if (ad->id_ == adId) return ad;
    }
    return nullptr;
}

int AdService::liveAds(AdFormat format) const {
    return static_cast<int>(std::count_if(ads_.begin(), ads_.end(), [&](const Ad* a) { return a->format_ == format; }));
}

void AdService::load(Ad& ad, const AdRequest& request) {
    ++loadRequests_[index(ad.format_)];
    // A load started during a show leaves Showing in place, since showEnded acts on that state
    // alone.
    if (ad.state_ != Ad::State::Showing) ad.state_ = Ad::State::Loading;
    backend_->load(*this, ad, request);
}

bool AdService::show(Ad& ad) {
    // Banners skip the loaded and cover checks and do not enter the Showing state.
    if (ad.format_ == AdFormat::Banner) return backend_->show(*this, ad);
    if (!ad.isLoaded()) {
        logDebug(std::string(adFormatName(ad.format_)) + " advert \"" + ad.adUnitId_ + "\": show() before it loaded; nothing shown");
        return false;
    }
    if (backend_->coversGame()) {
        logWarning(std::string(adFormatName(ad.format_)) + " advert \"" + ad.adUnitId_ +
                   "\": another advert already covers the screen; nothing shown");
        return false;
    }
    // The back end may still refuse; the state changes only after it agrees, so a refused advert
    // is not marked as showing.
    if (!backend_->show(*this, ad)) return false;
    ad.state_ = Ad::State::Showing;
    followCover();
    return true;
}

void AdService::loadFinished(std::uint64_t adId, bool filled, const std::string& message) {
    Ad* ad = find(adId);
    if (!ad) return;
    if (ad->state_ != Ad::State::Showing) ad->state_ = filled ? Ad::State::Loaded : Ad::State::Failed;
    if (filled) {
        post(adId, AdEventKind::Loaded);
    } else {
        post(adId, AdEventKind::FailedToLoad, message);
    }
}

void AdService::showEnded(std::uint64_t adId) {
    if (Ad* ad = find(adId); ad && ad->state_ == Ad::State::Showing) ad->state_ = Ad::State::Empty;
    followCover();
}

void AdService::post(std::uint64_t adId, AdEventKind kind, std::string message, Reward reward) {
    queue_.push_back(QueuedEvent{adId, kind, std::move(message), std::move(reward)});
}

void AdService::followCover() {
    const bool covers = backend_->coversGame();
    // Without a world covering_ stays as it is, so the change remains pending and is made by a
    // later call once world_ is set.
    if (covers == covering_ || !world_) return;
    covering_ = covers;
    world_->setFrozen(covers);
    // The advert has the screen and the speaker: the game is silent until it closes.
    if (covers) {
        // Saved on the transition only; a second save during the cover would store the 0 set below
        // and leave the game silent afterwards.
        volumeBehind_ = masterVolume();
        setMasterVolume(0);
        inputLock_.engage(*world_, backend_->interfaceRoot());
        releaseFingers_ = true;
    } else {
        setMasterVolume(volumeBehind_);
        inputLock_.release();
    }
}

void AdService::deliverQueued(World& world) {
    if (!world_) world_ = &world;
    // Runs before the swap below, so events posted here go out in this same frame.
    backend_->update(*this, world);
    followCover();
    // Fingers on the game when the advert came up are let go here, outside any touch handler
    // (a show often comes from one).
    if (releaseFingers_) {
        releaseFingers_ = false;
        if (auto* ui = world.subsystem<UiSystem>(); ui && covering_) ui->cancelPointers();
    }
    // Events posted by the handlers below wait for the next frame.
    delivering_.swap(queue_);
    for (std::size_t i = 0; i < delivering_.size(); ++i) {
        // Looked up again for each event, because an earlier handler may have destroyed the
        // advert.
        if (Ad* ad = find(delivering_[i].adId)) deliver(*ad, delivering_[i]);
    }
    delivering_.clear();
    // Handlers may have shown windows whose buttons must wait for the advert to close too.
    if (covering_) inputLock_.engage(world, backend_->interfaceRoot());
}

// An advert with no listener at this moment loses the event. The reference e stays valid while
// handlers post, since post() appends to queue_ and not to delivering_.
void AdService::deliver(Ad& ad, const QueuedEvent& e) {
    AdListener* l = ad.listener();
    if (!l) return;
    const AdEventArgs none;
    switch (e.kind) {
        case AdEventKind::Loaded: return l->onAdLoaded(ad, none);
        case AdEventKind::FailedToLoad: return l->onAdFailedToLoad(ad, AdFailedToLoadEventArgs{e.message});
        case AdEventKind::Opening: return l->onAdOpening(ad, none);
        case AdEventKind::Started: return l->onAdStarted(ad, none);
        case AdEventKind::Closed: return l->onAdClosed(ad, none);
        case AdEventKind::Rewarded: return l->onAdRewarded(ad, e.reward);
        case AdEventKind::LeavingApplication: return l->onAdLeavingApplication(ad, none);
    }
}

}  // namespace engine
