/*
 * Drives a chasing enemy by handing each stage to EnemyPattern, which works on this object's own
 * fields. Each update ends a hit flash, chases if the player is noticed, and only then tests HP.
 * Contacts are handled separately by tag.
 */
#include "game/enemies/enemy001.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"

namespace game {

void Enemy001::start() {
    EnemyPattern::findPlayer(*this);
    // Replaces whatever value the scene or template gave the flag, so the enemy starts without
    // having noticed the player.
    FindPlayer = false;
}

void Enemy001::update() {
    EnemyPattern::endHitFlash(*this);
    if (EnemyPattern::notice(*this)) MoveToPlayer();
    if (HP <= 0) EnemyPattern::die(*this, {{3, 3, 1}});
}

void Enemy001::MoveToPlayer() { EnemyPattern::moveToPlayerAlongX(*this); }

void Enemy001::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    // The template flags choose the reactions to a hit: a bullet asks for flash and knock-back, an
    // energy burst for the flash alone.
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash | EnemyPattern::kKnockBack>(*this);
    if (EnemyPattern::isHazard(tag)) EnemyPattern::hazardHit(*this, EnemyPattern::kHazardDamage);
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
}

namespace {
const auto reg = engine::registerComponent<Enemy001>("Enemy001")
                     .field<&Enemy001::Player>("Player")
                     .field<&Enemy001::FindPlayer>("FindPlayer")
                     .field<&Enemy001::Speed>("Speed")
                     .field<&Enemy001::HP>("HP")
                     .field<&Enemy001::BulletDamage>("BulletDamage")
                     .field<&Enemy001::FindDistance>("FindDistance")
                     .field<&Enemy001::DeathEffect>("DeathEffect")
                     .field<&Enemy001::Deadbody>("Deadbody")
                     .field<&Enemy001::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy001::HitBack>("HitBack");
}  // namespace

}  // namespace game
