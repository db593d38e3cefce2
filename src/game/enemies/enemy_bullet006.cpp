/*
 * Binds a homing bullet to the shared steps in EnemyProjectile, which EnemyBullet014 uses too.
 * This class only finds its target in awake; flight and contact are handed to the helpers, and
 * EnemyProjectile is a friend so that it can reach the private timers, isHit and Player.
 */
#include "game/enemies/enemy_bullet006.hpp"

#include "engine/core/registry.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_projectile.hpp"

namespace game {

// Player is not a registered field, so the target has to be looked up when the bullet awakes.
void EnemyBullet006::awake() { Player = EnemyPattern::findPlayerObject(*this); }

void EnemyBullet006::update() { EnemyProjectile::homingFrameStep(*this); }

void EnemyBullet006::onTriggerEnter(engine::Collider2D& other) { EnemyProjectile::homingContact(*this, other); }

namespace {
const auto reg = engine::registerComponent<EnemyBullet006>("EnemyBullet006")
                     .field<&EnemyBullet006::Infomation>("Infomation")
                     .field<&EnemyBullet006::BulletSpeed>("BulletSpeed")
                     .field<&EnemyBullet006::AliveTime>("AliveTime")
                     .field<&EnemyBullet006::TrackTime>("TrackTime")
                     .field<&EnemyBullet006::TrackSpeed>("TrackSpeed")
                     .field<&EnemyBullet006::HitEffect001>("HitEffect001")
                     .field<&EnemyBullet006::DestroyEffect>("DestroyEffect")
                     .field<&EnemyBullet006::PathType>("PathType");
}  // namespace

}  // namespace game
