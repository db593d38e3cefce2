/*
 * Drives a turret from one timer and one latch. update aims, then either looks for the player or
 * advances Timer, whose value decides between charging, firing and starting over. ReadyAttack is
 * set by the charge and cleared by the shot, which keeps each to once a cycle. Death is handled on
 * the hit side: onTriggerEnter calls ifHP0 after the damage, and update does not look at HP.
 */
#include "game/enemies/enemy013.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_shooting.hpp"

namespace game {

namespace {
// The cycle, seconds of noticed time.
constexpr float kChargeFrom = 1.5f;
constexpr float kRingAt = 2.5f;
constexpr float kCycle = 3.0f;
constexpr int kRingBullets = 12;
// Tied to kRingBullets: 12 x 30 = 360 closes the circle, so a change to one needs a matching
// change to the other.
constexpr float kRingStep = 30.0f;  // degrees between neighbours
}  // namespace

void Enemy013::start() {
    EnemyPattern::findPlayer(*this);
    FindPlayer = false;
}

void Enemy013::update() {
    EnemyPattern::endHitFlash(*this);
    EnemyShooting::aim(*this);
    if (!FindPlayer) {
        // Latched: measured only until the first success.
        EnemyPattern::notice(*this);
        // The muzzle is already aimed by now, but Timer stands still until the notice; a preset
        // Timer of 1 then leaves about 0.5 s to the charge and 1.5 s to the ring.
        return;
    }
    Timer += world().time().deltaTime;
    if (Timer > kChargeFrom && Timer < kRingAt && !ReadyAttack) {
        EnemyShooting::trigger(*this, EnemyAnimator, "Charge");
        EnemyShooting::showChargeEffect(*this, ChargeEffect, true);
        ReadyAttack = true;
    }
    if (Timer >= kRingAt && ReadyAttack) {
        Attack();
        EnemyShooting::trigger(*this, EnemyAnimator, "Attack");
        EnemyShooting::showChargeEffect(*this, ChargeEffect, false);
        ReadyAttack = false;
    }
    // Tested last, so a long frame from 2.4 to 3.1 still fires its ring before the restart. The
    // overshoot is dropped, not carried into the next cycle.
    if (Timer >= kCycle) Timer = 0;
}

void Enemy013::Attack() {
    // Turned about the muzzle's aimed rotation, so the first of the ring flies at the player;
    // the sound comes after the bullets.
    if (engine::GameObject* m = EnemyShooting::muzzleOf(*this, Muzzle)) {
        EnemyShooting::ring(*this, BulletObject, m->transform().position(), m->transform().rotation(), kRingBullets,
                            kRingStep, "Attack");
    }
    // Outside the muzzle test: without a muzzle there are no bullets, yet the sound is still
    // played.
    EnemyShooting::playOnOwnSource(*this, WindShoot, EnemyShooting::kShotVolume, "WindShoot");
}

// Called only from the two hit branches, so HP lowered in some other way takes effect at the next
// bullet or burst.
void Enemy013::ifHP0() {
    if (HP <= 0) EnemyPattern::die(*this, {{3, 3, 1}});
}

void Enemy013::onTriggerEnter(engine::Collider2D& other) {
    // No knock-back and no hazard; the death is tested right after each damage.
    const std::string& tag = other.tag();
    if (tag == "Bullet") {
        EnemyPattern::bulletHit<EnemyPattern::kFlash>(*this);
        ifHP0();
    }
    if (tag == "EnergyBurst") {
        EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
        ifHP0();
    }
}

namespace {
const auto reg = engine::registerComponent<Enemy013>("Enemy013")
                     .field<&Enemy013::Player>("Player")
                     .field<&Enemy013::FindPlayer>("FindPlayer")
                     .field<&Enemy013::Speed>("Speed")
                     .field<&Enemy013::HP>("HP")
                     .field<&Enemy013::BulletDamage>("BulletDamage")
                     .field<&Enemy013::FindDistance>("FindDistance")
                     .field<&Enemy013::BulletObject>("BulletObject")
                     .field<&Enemy013::Muzzle>("Muzzle")
                     .field<&Enemy013::DeathEffect>("DeathEffect")
                     .field<&Enemy013::Deadbody>("Deadbody")
                     .field<&Enemy013::WindShoot>("WindShoot")
                     .field<&Enemy013::ChargeEffect>("ChargeEffect")
                     .field<&Enemy013::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy013::EnemyAnimator>("EnemyAnimator")
                     .field<&Enemy013::Timer>("Timer");
}  // namespace

}  // namespace game
