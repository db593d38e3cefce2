/*
 * Releases a hanging body by raising its gravity scale when the registered operation isTriggered
 * is called.
 */
#include "game/stage/fall_down_trap.hpp"

#include "engine/core/registry.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {
namespace {
constexpr float kFallingGravityScale = 3.5f;
}  // namespace

void FallDownTrap::isTriggered() {
    engine::Rigidbody2D* body = TrapBody.get();
    if (!body) return StageFurniture::fault(*this, "isTriggered", "the reference \"TrapBody\" is missing");
    // Sets an absolute value, so a second call while the trap is falling does not make it fall
    // harder.
    body->setGravityScale(kFallingGravityScale);
}

static const auto reg = engine::registerComponent<FallDownTrap>("FallDownTrap")
                            .field<&FallDownTrap::TrapBody>("TrapBody")
                            .op<&FallDownTrap::isTriggered>("isTriggered");

}  // namespace game
