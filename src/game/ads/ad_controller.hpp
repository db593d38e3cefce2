#pragma once
// The banner of a stage, placed at the bottom of the screen when the player pauses or dies.
// The player controller asks for it (RequestBanner while hasBanner is false, then ShowBanner);
// only the first request of a scene makes a view, which lives as long as this controller.
#include <memory>

#include "engine/ads/banner_view.hpp"
#include "engine/core/component.hpp"

namespace game {

class ADController : public engine::Component {
public:
    // True once a banner view exists. Registered for other subsystems to read; whatever a scene
    // writes into it is replaced by the truth when the controller wakes.
    bool hasBanner = false;
    std::unique_ptr<engine::BannerView> bannerView;

    void RequestBanner();
    void ShowBanner();
    void HideBanner();

    void awake() override;
    void onDestroy() override;
};

}  // namespace game
