/*
 * Registers an advert object with its service for as long as it lives and keeps its single
 * listener slot. Load and show requests go through to the service and come to nothing once
 * service_ is null. The slot is a pair: listenerRef_ tells whether the component still exists, and
 * listener_ is handed out only while it does.
 */
#include "engine/ads/ad.hpp"

#include "engine/ads/ad_service.hpp"
#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {

std::string describe(const Component& c) { return "\"" + c.gameObject().path() + "\" (" + c.type().name + ")"; }

}  // namespace

Ad::Ad(AdService& service, AdFormat format, std::string adUnitId)
    : service_(&service), format_(format), adUnitId_(std::move(adUnitId)) {
    id_ = service.add(*this);
}

Ad::~Ad() {
    if (service_) service_->remove(*this);
}

void Ad::takeListener(Component& c, AdListener& l) {
    Component* old = listenerComponent();
    if (old == &c) return;
    // Read before the slot is overwritten, since listener() would afterwards return the new one.
    // The replaced listener is told last, when the slot already holds its successor.
    AdListener* oldListener = listener();
    listenerRef_ = ComponentRefBase(&c);
    listener_ = &l;
    if (!old) return;
    logWarning(std::string(adFormatName(format_)) + " advert: " + describe(c) + " takes the listener slot from " +
               describe(*old) + ", which hears no more of its events");
    oldListener->onAdListenerReplaced(*this);
}

bool Ad::removeListener(const Component& c) {
    if (!isListener(c)) return false;
    clearListener();
    return true;
}

void Ad::clearListener() {
    listenerRef_ = ComponentRefBase();
    listener_ = nullptr;
}

bool Ad::isListener(const Component& c) const { return listenerComponent() == &c; }

Component* Ad::listenerComponent() const { return listenerRef_.getBase(); }

AdListener* Ad::listener() const { return listenerRef_.getBase() ? listener_ : nullptr; }

void Ad::requestLoad(const AdRequest& request) {
    if (service_) service_->load(*this, request);
}

bool Ad::requestShow() { return service_ && service_->show(*this); }

}  // namespace engine
