/*
 * Connects a component to the world of its owner: switching it on or off activates or deactivates
 * it there, and delayed calls by name go to that world's scheduler. The scheduling methods do
 * nothing, and isInvoking answers false, when there is no world.
 */
#include "engine/core/component.hpp"

#include "engine/core/world.hpp"

namespace engine {

// References to a removed component read as empty from here on, never as a dangling pointer.
Component::~Component() { HandleTable::components().release(handle_); }

Transform& Component::transform() const { return owner_->transform(); }

// Needs an owner that is in a world; check hasWorld() first where that is not certain.
World& Component::world() const { return *owner_->world(); }

bool Component::hasWorld() const { return owner_ && owner_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    World* w = owner_ ? owner_->world() : nullptr;
    // The flag is already stored, so the setting is kept even when there is nothing to activate or
    // deactivate now.
    if (!w || !owner_->activeInHierarchy() || destroyed_) return;
    if (on) {
        w->activate(*this);
    } else {
        w->deactivate(*this);
    }
}

void Component::invoke(const std::string& op, float delay) {
    if (!hasWorld()) return;
    world().scheduler().schedule(*this, op, world().time().time, delay);
}

void Component::cancelInvoke(const std::string& op) {
    if (hasWorld()) world().scheduler().cancel(*this, op);
}

void Component::cancelInvoke() {
    if (hasWorld()) world().scheduler().cancelAll(*this);
}

bool Component::isInvoking(const std::string& op) const {
    return hasWorld() && world().scheduler().isScheduled(*this, op);
}

}  // namespace engine
