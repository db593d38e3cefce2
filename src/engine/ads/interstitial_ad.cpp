/*
 * Ties a full-screen advert to the world's ad service and hands its loading and showing to the
 * shared Ad base class.
 */
#include "engine/ads/interstitial_ad.hpp"

#include "engine/ads/ad_service.hpp"

namespace engine {

InterstitialAd::InterstitialAd(World& world, const std::string& adUnitId)
    : Ad(AdService::ensure(world), AdFormat::Interstitial, adUnitId) {}

InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::loadAd(const AdRequest& request) { requestLoad(request); }

bool InterstitialAd::show() { return requestShow(); }

}  // namespace engine
