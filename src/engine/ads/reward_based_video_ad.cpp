/*
 * Gives access to the ad service's single rewarded-video object and lets each load name its own ad
 * unit.
 */
#include "engine/ads/reward_based_video_ad.hpp"

#include "engine/ads/ad_service.hpp"

namespace engine {

RewardBasedVideoAd& RewardBasedVideoAd::instance(World& world) { return AdService::ensure(world).rewardBasedVideo(); }

RewardBasedVideoAd::RewardBasedVideoAd(AdService& service) : Ad(service, AdFormat::RewardedVideo, "") {}

RewardBasedVideoAd::~RewardBasedVideoAd() = default;

void RewardBasedVideoAd::loadAd(const AdRequest& request, const std::string& adUnitId) {
    // Set before the request, because the back end reads the unit from the ad.
    setAdUnitId(adUnitId);
    requestLoad(request);
}

bool RewardBasedVideoAd::show() { return requestShow(); }

}  // namespace engine
