/*
 * Spawns bullets at the muzzle. Each update copies the player's facing, and ShootBulletObject uses
 * the latest copy to pick the side. If the player is not found, the last facing stays in use.
 */
#include "game/player/shoot_bullet.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {

void ShootBullet::update() {
    engine::GameObject* root = player_.get();
    // An inactive player counts as lost too, so a replacement with the same name is picked up.
    if (!root || !root->activeInHierarchy()) {
        root = world().find("Player_root");
        player_ = root;
    }
    auto* player = root ? root->getComponent<PlayerController>() : nullptr;
    if (!player) return reportSceneFault(*this, "ShootBullet.update", "no active \"Player_root\" with a PlayerController");
    PlayerLookRight = player->PlayerLookRight;
}

void ShootBullet::ShootBulletObject() {
    float r = world().random().range(-0.2f, 0.2f);
    engine::Vec3 offset{1.7f, r, 0};
    // Subtracting mirrors the height shift as well: from (10, 2) with r 0.1, a bullet starts at
    // (11.7, 2.1) facing right and at (8.3, 1.9) facing left.
    engine::Vec3 at = PlayerLookRight ? transform().position() + offset : transform().position() - offset;
    if (BulletObject.empty()) return reportSceneFault(*this, "ShootBullet.ShootBulletObject", "the template \"BulletObject\" is not set");
    world().instantiate(BulletObject, at, transform().rotation());
}

static const auto reg = engine::registerComponent<ShootBullet>("ShootBullet")
                            .field<&ShootBullet::PlayerLookRight>("PlayerLookRight")
                            .field<&ShootBullet::BulletObject>("BulletObject")
                            .op<&ShootBullet::ShootBulletObject>("ShootBulletObject");

}  // namespace game
