/*
 * Runs the frame step and the hits of a hopping enemy by passing the component itself to the
 * shared EnemyPattern functions, which work on its fields. start looks for the player, update
 * moves the summon and then tests HP, and onTriggerEnter sorts hits by the other collider's tag.
 * No hit handler here decides death: that is left to the HP test at the end of update.
 */
#include "game/enemies/summon_enemy008.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"

namespace game {

void SummonEnemy008::start() {
    EnemyPattern::findPlayer(*this);
    // FindPlayer is a registered field, so scene or template data may have set it; clearing it
    // here makes each summon begin without having noticed the player.
    FindPlayer = false;
}

void SummonEnemy008::update() {
    EnemyPattern::endHitFlash(*this);
    float distanceX = 0;  // measured as the hopper does, not kept
    // MoveToPlayer runs only in frames where noticeInto returns true. The HP test comes after it,
    // so a summon at 0 HP still gets its move in the frame in which it dies.
    if (EnemyPattern::noticeInto(*this, distanceX)) MoveToPlayer();
    // A summon is no kill: AddKillMonsters is set, KillMonsters is left alone.
    if (HP <= 0) {
        EnemyPattern::die(*this, {{2, 2, 1}, true, {1, 1, 1}, false});
        AddKillMonsters = true;
    }
}

void SummonEnemy008::MoveToPlayer() { EnemyPattern::hopToward(*this); }

void SummonEnemy008::LandingCheck() { EnemyPattern::landingCheck(*this); }

void SummonEnemy008::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    // The reactions are template arguments, fixed when compiled: a bullet brings flash and
    // knock-back, an energy burst only the flash. The burst call also receives the collider, while
    // the bullet call has only the summon to work from.
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash | EnemyPattern::kKnockBack>(*this);
    if (EnemyPattern::isHazard(tag) || tag == "ClearBulletBox") {
        EnemyPattern::hazardHit(*this, EnemyPattern::kHazardDamage);
    }
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
}

namespace {
// HitEffectTimer, isHit and AddKillMonsters are not registered here, so they begin at the defaults
// in the class.
const auto reg = engine::registerComponent<SummonEnemy008>("SummonEnemy008")
                     .field<&SummonEnemy008::Player>("Player")
                     .field<&SummonEnemy008::FindPlayer>("FindPlayer")
                     .field<&SummonEnemy008::Speed>("Speed")
                     .field<&SummonEnemy008::HP>("HP")
                     .field<&SummonEnemy008::BulletDamage>("BulletDamage")
                     .field<&SummonEnemy008::FindDistance>("FindDistance")
                     .field<&SummonEnemy008::DeathEffect>("DeathEffect")
                     .field<&SummonEnemy008::Deadbody>("Deadbody")
                     .field<&SummonEnemy008::EnemyRenderer>("EnemyRenderer")
                     .field<&SummonEnemy008::EnemyAnimator>("EnemyAnimator")
                     .field<&SummonEnemy008::JumpTime>("JumpTime")
                     .field<&SummonEnemy008::JumpTimer>("JumpTimer")
                     .field<&SummonEnemy008::groundCheck>("groundCheck")
                     .field<&SummonEnemy008::distance>("distance")
                     .field<&SummonEnemy008::FloorDistance>("FloorDistance")
                     .field<&SummonEnemy008::grounded>("grounded")
                     .field<&SummonEnemy008::groundLayer>("groundLayer")
                     .field<&SummonEnemy008::BoxLayer>("BoxLayer")
                     .field<&SummonEnemy008::HitBack>("HitBack");
}  // namespace

}  // namespace game
