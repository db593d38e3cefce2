/*
 * Sends an enemy hopping at the player while the player is noticed, with the search, the hop, the
 * damage and the death all delegated to EnemyPattern. The frame step ends a hit flash, measures
 * the notice, moves, and tests for death last, so a body with no hit points left can still start a
 * move in that step. The contact handler leaves the death to that test.
 */
#include "game/enemies/enemy008.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"

namespace game {

void Enemy008::start() {
    EnemyPattern::findPlayer(*this);
    // FindPlayer is also a registered field; clearing it here makes the enemy begin unaware,
    // whatever value the field held.
    FindPlayer = false;
}

void Enemy008::update() {
    EnemyPattern::endHitFlash(*this);
    // The notice is measured anew in each frame step and its result gates the move directly, so a
    // step in which it fails asks for no hop.
    if (EnemyPattern::notice(*this)) MoveToPlayer();
    if (HP <= 0) EnemyPattern::die(*this, {{2, 2, 1}, true, {1, 1, 1}});
}

void Enemy008::MoveToPlayer() { EnemyPattern::hopToward(*this); }

void Enemy008::LandingCheck() { EnemyPattern::landingCheck(*this); }

void Enemy008::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash | EnemyPattern::kKnockBack>(*this);
    if (EnemyPattern::isHazard(tag)) EnemyPattern::hazardHit(*this, EnemyPattern::kHazardDamage);
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
}

namespace {
const auto reg = engine::registerComponent<Enemy008>("Enemy008")
                     .field<&Enemy008::Player>("Player")
                     .field<&Enemy008::FindPlayer>("FindPlayer")
                     .field<&Enemy008::Speed>("Speed")
                     .field<&Enemy008::HP>("HP")
                     .field<&Enemy008::BulletDamage>("BulletDamage")
                     .field<&Enemy008::FindDistance>("FindDistance")
                     .field<&Enemy008::DeathEffect>("DeathEffect")
                     .field<&Enemy008::Deadbody>("Deadbody")
                     .field<&Enemy008::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy008::EnemyAnimator>("EnemyAnimator")
                     .field<&Enemy008::JumpTime>("JumpTime")
                     .field<&Enemy008::JumpTimer>("JumpTimer")
                     .field<&Enemy008::groundCheck>("groundCheck")
                     .field<&Enemy008::distance>("distance")
                     .field<&Enemy008::FloorDistance>("FloorDistance")
                     .field<&Enemy008::grounded>("grounded")
                     .field<&Enemy008::groundLayer>("groundLayer")
                     .field<&Enemy008::BoxLayer>("BoxLayer")
                     .field<&Enemy008::HitBack>("HitBack");
}  // namespace

}  // namespace game
