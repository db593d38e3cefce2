#pragma once
// What the simulated network puts on the screen, built from ordinary interface objects on one
// persistent canvas above every other ("AdOverlay", sorting order 30000), so touches and input
// scripts reach its buttons like any others:
//   AdBanner             the banner strip: "Advertisement - Burst Runner Test Ad"
//   AdScreen             a full-screen advert: covers the game and takes every touch
//     AdLabel            "Advertisement"
//     AdTitle, AdBody    what the advert says
//     AdProgress         how much of a video has played
//     AdCountdown        the seconds left
//     AdLearnMoreButton  leaves the application (simulated: only the event)
//     AdCloseButton      shown once the advert may be closed
// Built the first time something is shown, outside any touch handler (World step 2).
#include <cstdint>

#include "engine/ads/ad_events.hpp"
#include "engine/ads/banner_view.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class World;
class GameObject;
class Text;
class Image;
class RectTransform;

struct AdScreenView {
    bool fullScreen = false;
    AdFormat format = AdFormat::Interstitial;
    int secondsLeft = 0;  // until the reward or until it may be closed
    bool closable = false;
    float progress = 0;  // 0 to 1, videos
    bool banner = false;
    AdSize bannerSize;
    AdPosition bannerPosition = AdPosition::Bottom;
};

class SimulatedAdScreen {
public:
    static constexpr int kSortingOrder = 30000;

    SimulatedAdScreen() = default;
    ~SimulatedAdScreen();
    SimulatedAdScreen(const SimulatedAdScreen&) = delete;
    SimulatedAdScreen& operator=(const SimulatedAdScreen&) = delete;

    void show(World& world, const AdScreenView& view);
    // Takes the strip or the full-screen advert down at once (their advert object went away);
    // builds nothing, so it is safe while the world is being torn down.
    void hideBanner();
    void hideFullScreen();
    // Null until first built.
    const GameObject* root() const { return root_.get(); }

private:
    void build(World& world);

    ObjectRef root_, banner_, screen_, closeButton_;
    ComponentRef<RectTransform> bannerRect_;
    ComponentRef<Text> title_, body_, countdown_;
    ComponentRef<Image> progress_;
    ObjectRef progressBar_;
    // What the texts show now, so a frame changes them only when the picture changes.
    bool lastFullScreen_ = false;
    AdFormat lastFormat_ = AdFormat::Banner;
    int lastSeconds_ = -1;
    bool lastClosable_ = false;
};

}  // namespace engine
