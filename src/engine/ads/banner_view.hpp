#pragma once
// A banner: a strip of advert at the top or bottom of the screen that leaves the game running.
// It is shown once it has loaded unless hidden, as the phone SDKs do; show() and hide() switch
// it. It disappears when the object is destroyed.
#include <string>

#include "engine/ads/ad.hpp"

namespace engine {

class World;

// In density-independent pixels, as the networks size them.
struct AdSize {
    int width = 320;
    int height = 50;
    static const AdSize Banner;  // the standard 320 x 50
};

enum class AdPosition { Top, Bottom };

class BannerView : public Ad {
public:
    BannerView(World& world, const std::string& adUnitId, AdSize size, AdPosition position);
    ~BannerView() override;

    void loadAd(const AdRequest& request);
    void show();
    void hide();
    bool isShown() const { return shown_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

private:
    AdSize size_;
    AdPosition position_;
    bool shown_ = true;
};

}  // namespace engine
