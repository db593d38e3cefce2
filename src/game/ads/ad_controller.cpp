/*
 * Creates, shows, hides and drops the banner view of a component. hasBanner follows bannerView: it
 * is derived from it on waking and changed along with it on request and destruction.
 */
#include "game/ads/ad_controller.hpp"

#include "engine/core/registry.hpp"
#include "game/ads/ad_account.hpp"

namespace game {

void ADController::awake() { hasBanner = bannerView != nullptr; }

void ADController::onDestroy() {
    bannerView.reset();
    hasBanner = false;
}

void ADController::RequestBanner() {
    const engine::AdRequest request = ad_account::testRequest(*this);
    // On a repeated call the new view is built first, and the assignment then destroys the old
    // one.
    bannerView = std::make_unique<engine::BannerView>(world(), ad_account::adUnitId(*this, ad_account::kBanner),
                                                      engine::AdSize::Banner, engine::AdPosition::Bottom);
    hasBanner = true;
    bannerView->loadAd(request);
}

void ADController::ShowBanner() {
    // Before the first request there is no view and the call does nothing.
    if (bannerView) bannerView->show();
}

void ADController::HideBanner() {
    if (bannerView) bannerView->hide();
}

namespace {
const auto reg = engine::registerComponent<ADController>("ADController")
                     .field<&ADController::hasBanner>("hasBanner")
                     .op<&ADController::RequestBanner>("RequestBanner")
                     .op<&ADController::ShowBanner>("ShowBanner")
                     .op<&ADController::HideBanner>("HideBanner");
}  // namespace

}  // namespace game
