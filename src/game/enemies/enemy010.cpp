/*
 * Runs an enemy through a timed cycle of guarding, charging and shooting once it has noticed the
 * player. Timer gives the place in the cycle, while isDefence and ReadyAttack make each animator
 * trigger fire once per phase and not in each frame step. isDefence also decides in the contact
 * handler whether a bullet counts, so the animation and the protection change together.
 */
#include "game/enemies/enemy010.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_shooting.hpp"

namespace game {

namespace {
// The cycle, seconds of noticed time.
constexpr float kGuardEnd = 2.0f;
constexpr float kShotAt = 3.0f;
// The last half second, 3.5 - 3.0, still has the shield down: it returns with the first step of
// the next cycle.
constexpr float kCycle = 3.5f;
}  // namespace

void Enemy010::start() {
    EnemyPattern::findPlayer(*this);
    FindPlayer = false;
    // Set together with the trigger, so the guard test in update() finds the shield already up and
    // doesn't trigger the pose a second time.
    isDefence = true;
    EnemyShooting::trigger(*this, EnemyAnimator, "Defence");
}

void Enemy010::update() {
    EnemyPattern::endHitFlash(*this);
    if (!FindPlayer) {
        // Latched: measured only until the first success.
        EnemyPattern::notice(*this);
        // Timer stands still until the notice, and the cycle begins in the frame step after it.
        return;
    }
    Timer += world().time().deltaTime;
    if (Timer <= kGuardEnd && !isDefence) {
        isDefence = true;
        EnemyShooting::trigger(*this, EnemyAnimator, "Defence");
    }
    // Only this phase arms the shot. A Timer that starts at 3.2 skips it, so that first cycle
    // fires nothing and keeps the shield up.
    if (Timer > kGuardEnd && Timer < kShotAt && !ReadyAttack) {
        EnemyShooting::trigger(*this, EnemyAnimator, "Charge");
        isDefence = false;
        ReadyAttack = true;
    }
    if (Timer >= kShotAt && ReadyAttack) {
        // The bullet exists before its sound plays.
        EnemyShooting::shot(*this, FireShoot, "FireShoot", true);
        EnemyShooting::trigger(*this, EnemyAnimator, "Attack");
        ReadyAttack = false;
    }
    // Comes last so that a long step from 2.9 to 3.6 still fires before the restart. The excess of
    // 0.1 is dropped, not carried over.
    if (Timer >= kCycle) Timer = 0;
}

void Enemy010::ifHP0() {
    if (HP <= 0) EnemyPattern::die(*this, {{3, 3, 1}});
}

void Enemy010::onTriggerEnter(engine::Collider2D& other) {
    // Bullets only while the shield is down, without knock-back; bursts always; no hazard.
    // The death is tested right after the damage, not in the frame step.
    const std::string& tag = other.tag();
    if (tag == "Bullet" && !isDefence) {
        EnemyPattern::bulletHit<EnemyPattern::kFlash>(*this);
        ifHP0();
    }
    if (tag == "EnergyBurst") {
        EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
        ifHP0();
    }
}

namespace {
const auto reg = engine::registerComponent<Enemy010>("Enemy010")
                     .field<&Enemy010::Player>("Player")
                     .field<&Enemy010::FindPlayer>("FindPlayer")
                     .field<&Enemy010::isDefence>("isDefence")
                     .field<&Enemy010::Speed>("Speed")
                     .field<&Enemy010::HP>("HP")
                     .field<&Enemy010::BulletDamage>("BulletDamage")
                     .field<&Enemy010::FindDistance>("FindDistance")
                     .field<&Enemy010::BulletObject>("BulletObject")
                     .field<&Enemy010::Muzzle>("Muzzle")
                     .field<&Enemy010::DeathEffect>("DeathEffect")
                     .field<&Enemy010::Deadbody>("Deadbody")
                     .field<&Enemy010::FireShoot>("FireShoot")
                     .field<&Enemy010::ChargeEffect>("ChargeEffect")
                     .field<&Enemy010::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy010::EnemyAnimator>("EnemyAnimator")
                     .field<&Enemy010::Timer>("Timer");
}  // namespace

}  // namespace game
