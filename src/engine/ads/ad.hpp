#pragma once
// What the three advert formats share: an ad unit, a load state and one listener slot. Advert
// objects belong to whoever made them (a component's field, usually a std::unique_ptr); the
// world's AdService knows every live one, so events for an advert destroyed in the meantime are
// simply dropped.
//
// Listening: the listener is a component that also derives from AdListener; the slot holds a
// handle to it, so a removed component is never called. Taking the slot from another listener
// tells that one (onAdListenerReplaced) and logs it: two listeners on one advert would each
// grant the same reward.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/ads/ad_events.hpp"
#include "engine/ads/ad_request.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class AdService;
class Component;

class Ad {
public:
    enum class State { Empty, Loading, Loaded, Failed, Showing };

    virtual ~Ad();
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    State state() const { return state_; }
    // A shown advert is used up: it must be loaded again before the next show.
    bool isLoaded() const { return state_ == State::Loaded; }
    std::uint64_t id() const { return id_; }

    template <class T>
    void setListener(T& listener) {
        static_assert(std::is_base_of_v<Component, T> && std::is_base_of_v<AdListener, T>,
                      "an advert listener is a component that derives from engine::AdListener");
        takeListener(static_cast<Component&>(listener), static_cast<AdListener&>(listener));
    }
    // Lets go of the slot if `listener` holds it; returns whether it did.
    bool removeListener(const Component& listener);
    void clearListener();
    bool isListener(const Component& c) const;
    // The listening component, or null when there is none or it was removed.
    Component* listenerComponent() const;
    AdListener* listener() const;

protected:
    Ad(AdService& service, AdFormat format, std::string adUnitId);
    // Null once the world and its service are gone.
    AdService* service() const { return service_; }
    void requestLoad(const AdRequest& request);
    // Full-screen formats: covers the game until closed. Returns whether it was shown.
    bool requestShow();
    void setAdUnitId(std::string id) { adUnitId_ = std::move(id); }

private:
    friend class AdService;
    void takeListener(Component& c, AdListener& l);

    AdService* service_ = nullptr;
    std::uint64_t id_ = 0;
    AdFormat format_;
    std::string adUnitId_;
    State state_ = State::Empty;
    ComponentRefBase listenerRef_;
    AdListener* listener_ = nullptr;
};

}  // namespace engine
