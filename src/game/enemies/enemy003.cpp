/*
 * Runs a shooting enemy whose attack timing lives in EnemyShooting and whose noticing, hits and
 * death live in EnemyPattern. The frame step goes through flash, shot, notice and death in that
 * order, and does not move the enemy. Movement is exposed as a registered operation instead.
 */
#include "game/enemies/enemy003.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_shooting.hpp"

namespace game {

void Enemy003::start() {
    EnemyPattern::findPlayer(*this);
    FindPlayer = false;
    LookRight = false;
}

// timedShot runs before notice, so a shot is decided on the FindPlayer value left by earlier
// steps. The second callback is empty because this enemy adds no action of its own there.
void Enemy003::update() {
    EnemyPattern::endHitFlash(*this);
    // Warned half a second ahead by the attack animation.
    EnemyShooting::timedShot(
        *this, 0.5f, [&] { EnemyShooting::trigger(*this, EnemyAnimator, "Attack"); }, [] {});
    // Noticed afresh every frame; the result drives the next frame step.
    EnemyPattern::notice(*this);
    // Tested last, so a step that begins with HP at or below zero still goes through the shot and
    // notice stages before die is called.
    if (HP <= 0) EnemyPattern::die(*this, {{3, 3, 1}});
}

void Enemy003::MoveToPlayer() { EnemyShooting::stepTowardPlayer(*this); }

void Enemy003::onTriggerEnter(engine::Collider2D& other) {
    // No knock-back, and no hazard takes it.
    const std::string& tag = other.tag();
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash>(*this);
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
}

namespace {
// The op entry makes MoveToPlayer callable by name, which matters because nothing in this class
// calls it.
const auto reg = engine::registerComponent<Enemy003>("Enemy003")
                     .field<&Enemy003::Player>("Player")
                     .field<&Enemy003::FindPlayer>("FindPlayer")
                     .field<&Enemy003::Speed>("Speed")
                     .field<&Enemy003::HP>("HP")
                     .field<&Enemy003::BulletDamage>("BulletDamage")
                     .field<&Enemy003::FindDistance>("FindDistance")
                     .field<&Enemy003::AttackTime>("AttackTime")
                     .field<&Enemy003::AttackedResetTime>("AttackedResetTime")
                     .field<&Enemy003::BulletObject>("BulletObject")
                     .field<&Enemy003::Muzzle>("Muzzle")
                     .field<&Enemy003::DeathEffect>("DeathEffect")
                     .field<&Enemy003::Deadbody>("Deadbody")
                     .field<&Enemy003::FireShoot>("FireShoot")
                     .field<&Enemy003::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy003::EnemyAnimator>("EnemyAnimator")
                     .op<&Enemy003::MoveToPlayer>("MoveToPlayer");
}  // namespace

}  // namespace game
