/*
 * Engages the lock on enable and releases it on disable; each update engages it again, passing
 * this panel's object as the exempt one.
 */
#include "game/story/dialog_input_lock.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace game {

void DialogInputLock::onEnable() { lock_.engage(world(), &gameObject()); }

void DialogInputLock::onDisable() { lock_.release(); }

void DialogInputLock::update() {
    if (lock_.engaged()) lock_.engage(world(), &gameObject());
}

namespace {
const auto reg = engine::registerComponent<DialogInputLock>("DialogInputLock");
}

}  // namespace game
