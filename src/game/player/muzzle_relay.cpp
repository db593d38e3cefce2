/*
 * Passes a fire event from this object on to the ShootBullet component of the object in Muzzle.
 */
#include "game/player/muzzle_relay.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/scene_fault.hpp"
#include "game/player/shoot_bullet.hpp"

namespace game {

// Muzzle and its component are looked up on each call, so nothing stale is kept. Without them the
// shot is reported and dropped.
void MuzzleRelay::ShootBulletObject() {
    engine::GameObject* muzzle = Muzzle.get();
    auto* gun = muzzle ? muzzle->getComponent<ShootBullet>() : nullptr;
    if (!gun) return reportSceneFault(*this, "MuzzleRelay.ShootBulletObject", "\"Muzzle\" is missing or has no ShootBullet");
    gun->ShootBulletObject();
}

// The operation name is what callers by name use, so it must stay the same if the method is
// renamed.
static const auto reg = engine::registerComponent<MuzzleRelay>("MuzzleRelay")
                            .field<&MuzzleRelay::Muzzle>("Muzzle")
                            .op<&MuzzleRelay::ShootBulletObject>("ShootBulletObject");

}  // namespace game
