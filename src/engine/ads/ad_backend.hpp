#pragma once
// The advertising network behind the AdService: loads adverts, shows them and reports what
// happens through the service (loadFinished, post, showEnded). The simulated network is the
// default; a phone build plugs its SDK in here.
#include <cstdint>

namespace engine {

class Ad;
class AdRequest;
class AdService;
class GameObject;
class World;

class AdBackend {
public:
    virtual ~AdBackend() = default;
    // Starts loading; the outcome comes later through AdService::loadFinished. A new load of
    // the same advert replaces one still under way.
    virtual void load(AdService& service, Ad& ad, const AdRequest& request) = 0;
    // Banners: the strip becomes visible (once loaded). Full-screen formats: the advert covers
    // the game, and the back end posts its opening (and started) events. Returns false when it
    // cannot show it.
    virtual bool show(AdService& service, Ad& ad) = 0;
    virtual void hide(AdService& service, Ad& ad) = 0;
    // The advert object is going away; forget it (a shown one is taken off the screen).
    virtual void release(AdService& service, Ad& ad) = 0;
    // Once a frame, before the queued events are handed out (World step 2).
    virtual void update(AdService& service, World& world) = 0;
    // A full-screen advert is up.
    virtual bool coversGame() const = 0;
    // The back end's own interface objects, which keep taking input while the game's do not.
    virtual const GameObject* interfaceRoot() const { return nullptr; }
};

}  // namespace engine
