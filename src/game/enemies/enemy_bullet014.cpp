/*
 * Adds acceleration to the homing flight shared with EnemyBullet006: update raises BulletSpeed
 * first, and the helper then moves the bullet with the new value.
 */
#include "game/enemies/enemy_bullet014.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_projectile.hpp"

namespace game {

void EnemyBullet014::awake() { Player = EnemyPattern::findPlayerObject(*this); }

void EnemyBullet014::update() {
    // With a top speed of 10, acceleration 20 and a 0.02 s frame, 9.9 becomes 10.3 and growth
    // ends. A launch speed already above the maximum is left as it is, not pulled down.
    if (BulletSpeed <= BulletSpeedMAX) BulletSpeed += BulletAcceleration * world().time().deltaTime;
    EnemyProjectile::homingFrameStep(*this);
}

void EnemyBullet014::onTriggerEnter(engine::Collider2D& other) { EnemyProjectile::homingContact(*this, other); }

namespace {
const auto reg = engine::registerComponent<EnemyBullet014>("EnemyBullet014")
                     .field<&EnemyBullet014::Infomation>("Infomation")
                     .field<&EnemyBullet014::BulletSpeed>("BulletSpeed")
                     .field<&EnemyBullet014::BulletSpeedMAX>("BulletSpeedMAX")
                     .field<&EnemyBullet014::BulletAcceleration>("BulletAcceleration")
                     .field<&EnemyBullet014::AliveTime>("AliveTime")
                     .field<&EnemyBullet014::TrackTime>("TrackTime")
                     .field<&EnemyBullet014::TrackSpeed>("TrackSpeed")
                     .field<&EnemyBullet014::HitEffect001>("HitEffect001")
                     .field<&EnemyBullet014::DestroyEffect>("DestroyEffect");
}  // namespace

}  // namespace game
