/*
 * Drives a turret that aims its muzzle, shows a charge effect and fires a fan of three bullets.
 * Two timers advance together: Timer releases the fan and Timer2 switches the effect on, and a
 * shot resets both. The frame step aims first because Attack() takes the bullets' direction from
 * the muzzle's rotation. The notice is measured after the firing test, so each shot relies on the
 * FindPlayer value left by the step before.
 */
#include "game/enemies/enemy007.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_shooting.hpp"

namespace game {

namespace {
constexpr float kChargeLead = 0.5f;       // seconds of charge effect before a fan
constexpr float kFanDegrees = 30.0f;      // the side bullets' turn from the aimed one
const engine::Vec3 kHalfSize{0.5f, 0.5f, 1};
}  // namespace

void Enemy007::start() { EnemyPattern::findPlayer(*this); }

void Enemy007::update() {
    EnemyPattern::endHitFlash(*this);
    EnemyShooting::aim(*this);
    const float dt = world().time().deltaTime;
    Timer += dt;
    Timer2 += dt;
    if (Timer >= AttackTime && FindPlayer) {
        Attack();
        Timer = 0;
        Timer2 = 0;
        EnemyShooting::showChargeEffect(*this, ChargeEffect, false);
    }
    // With AttackTime 2 the effect comes on at 1.5 s. With AttackTime 0.5 or less the threshold is
    // zero or below, so the effect is shown again in the very step that fired.
    if (Timer2 >= AttackTime - kChargeLead) EnemyShooting::showChargeEffect(*this, ChargeEffect, true);
    EnemyPattern::notice(*this);
    if (HP <= 0) EnemyPattern::die(*this, {{3, 3, 1}});
}

void Enemy007::Attack() {
    EnemyShooting::playOnOwnSource(*this, FireShoot, EnemyShooting::kShotVolume, "FireShoot");
    engine::GameObject* m = EnemyShooting::muzzleOf(*this, Muzzle);
    // The sound has been started by now, so a turret without a muzzle is heard but fires nothing.
    if (!m) return;
    const engine::Vec3 at = m->transform().position();
    const engine::Quat aimed = m->transform().rotation();
    engine::GameObject* first = EnemyShooting::fire(*this, BulletObject, at, aimed, "Attack");
    if (!first) return;
    // This must come before the copies: scaled after them, only the middle bullet would be half
    // size.
    first->transform().setLocalScale(kHalfSize);
    // Copies of the bullet just made, so they are half size too.
    EnemyShooting::copyOf(*this, *first, at, aimed * engine::Quat::fromZ(kFanDegrees), "Attack");
    // With the muzzle turned 90 degrees about z, the three bullets point to 90, 120 and 60
    // degrees.
    EnemyShooting::copyOf(*this, *first, at, aimed * engine::Quat::fromZ(-kFanDegrees), "Attack");
}

void Enemy007::MoveToPlayer() { EnemyShooting::stepTowardPlayer(*this); }

void Enemy007::onTriggerEnter(engine::Collider2D& other) {
    // No knock-back, and no hazard takes it.
    const std::string& tag = other.tag();
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash>(*this);
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
}

namespace {
const auto reg = engine::registerComponent<Enemy007>("Enemy007")
                     .field<&Enemy007::Player>("Player")
                     .field<&Enemy007::FindPlayer>("FindPlayer")
                     .field<&Enemy007::Speed>("Speed")
                     .field<&Enemy007::HP>("HP")
                     .field<&Enemy007::BulletDamage>("BulletDamage")
                     .field<&Enemy007::FindDistance>("FindDistance")
                     .field<&Enemy007::AttackTime>("AttackTime")
                     .field<&Enemy007::BulletObject>("BulletObject")
                     .field<&Enemy007::Muzzle>("Muzzle")
                     .field<&Enemy007::DeathEffect>("DeathEffect")
                     .field<&Enemy007::Deadbody>("Deadbody")
                     .field<&Enemy007::FireShoot>("FireShoot")
                     .field<&Enemy007::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy007::ChargeEffect>("ChargeEffect")
                     .op<&Enemy007::MoveToPlayer>("MoveToPlayer");
}  // namespace

}  // namespace game
