/*
 * Turns the enter and exit events of a collider tagged "Player" into writes of the guard's
 * FindPlayer flag. Both handlers go through tellGuard, which looks the guard up anew on each event
 * and keeps no state of its own.
 */
#include "game/enemies/security_guard_visible_range.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy001.hpp"
#include "game/enemies/enemy_pattern.hpp"

namespace game {

void SecurityGuardVisibleRange::onTriggerEnter(engine::Collider2D& other) {
    if (other.tag() == "Player") tellGuard(true, "onTriggerEnter");
}

void SecurityGuardVisibleRange::onTriggerExit(engine::Collider2D& other) {
    if (other.tag() == "Player") tellGuard(false, "onTriggerExit");
}

void SecurityGuardVisibleRange::tellGuard(bool seen, const char* step) {
    engine::GameObject* guard = SecurityGuardObject.get();
    // The object is tested before its component is asked for, so an unset reference and an object
    // without Enemy001 end in the same fault.
    Enemy001* e = guard ? guard->getComponent<Enemy001>() : nullptr;
    if (!e) {
        EnemyPattern::fault(*this, step, "SecurityGuardObject names no object with an Enemy001");
        return;
    }
    e->FindPlayer = seen;
}

namespace {
const auto reg = engine::registerComponent<SecurityGuardVisibleRange>("SecurityGuardVisibleRange")
                     .field<&SecurityGuardVisibleRange::SecurityGuardObject>("SecurityGuardObject");
}  // namespace

}  // namespace game
