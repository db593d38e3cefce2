/*
 * Keeps a banner's wanted visibility itself and passes loading, showing and hiding to the ad
 * service's back end.
 */
#include "engine/ads/banner_view.hpp"

#include "engine/ads/ad_service.hpp"

namespace engine {

const AdSize AdSize::Banner{320, 50};

BannerView::BannerView(World& world, const std::string& adUnitId, AdSize size, AdPosition position)
    : Ad(AdService::ensure(world), AdFormat::Banner, adUnitId), size_(size), position_(position) {}

BannerView::~BannerView() = default;

void BannerView::loadAd(const AdRequest& request) { requestLoad(request); }

void BannerView::show() {
    shown_ = true;
    // The flag is set first, so the choice holds even with no service to pass it to.
    if (service()) service()->backend().show(*service(), *this);
}

void BannerView::hide() {
    shown_ = false;
    if (service()) service()->backend().hide(*service(), *this);
}

}  // namespace engine
