/*
 * Handles one interstitial at a time: start requests it, showInterstitialAd shows it once loaded,
 * and the close event refills the advert counter and requests the next.
 */
#include "game/ads/interstitial_ad_controller.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "game/ads/ad_account.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void InterstitialAdController::start() { RequestInterstitialAds(); }

void InterstitialAdController::RequestInterstitialAds() {
    // Replacing the object drops the old one, and with it any event it still had queued.
    interstitial = std::make_unique<engine::InterstitialAd>(world(), ad_account::adUnitId(*this, ad_account::kInterstitial));
    const engine::AdRequest request = ad_account::testRequest(*this);
    // The listener is set before loading starts, so it is in place for the events of that load.
    interstitial->setListener(*this);
    interstitial->loadAd(request);
    engine::logDebug("AD LOADED");
}

void InterstitialAdController::showInterstitialAd() {
    // An advert that is not loaded is skipped, without a new request.
    if (interstitial && interstitial->isLoaded()) {
        interstitial->show();
        engine::logDebug("SHOW AD");
    }
}

void InterstitialAdController::Interstitial_OnAdClosed(engine::Ad& sender, const engine::AdEventArgs&) {
    if (GameManager* gm = findGameManager(*this)) {
        // Added in 64 bits and then clamped: a counter of INT32_MAX plus 5 stays at INT32_MAX
        // instead of overflowing.
        gm->ADCounter = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{gm->ADCounter} + FillADCounter, INT32_MIN, INT32_MAX));
    }
    engine::logDebug("插頁廣告結束，回填廣告計數器");
    // Has to come before the new request, whose assignment destroys the advert that sender refers
    // to.
    sender.removeListener(*this);
    // `sender` is the interstitial being replaced here; it is not touched after this line.
    RequestInterstitialAds();
}

namespace {
const auto reg = engine::registerComponent<InterstitialAdController>("InterstitialAdController")
                     .field<&InterstitialAdController::FillADCounter>("FillADCounter")
                     .op<&InterstitialAdController::RequestInterstitialAds>("RequestInterstitialAds")
                     .op<&InterstitialAdController::showInterstitialAd>("showInterstitialAd");
}  // namespace

}  // namespace game
