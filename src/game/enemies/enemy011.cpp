#include "game/enemies/enemy011.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_shooting.hpp"

namespace game {

namespace {
// What a trap takes from it: less than the pattern's hazard damage, still enough for any
// charged shooter a stage places.
constexpr float kTrapDamage = 999.0f;
}  // namespace

void Enemy011::start() {
    EnemyPattern::findPlayer(*this);
    FindPlayer = false;
    LookRight = false;
}

void Enemy011::update() {
    EnemyPattern::endHitFlash(*this);
    // A full second of warning on both animators, and "Attack" on the body at the shot.
    EnemyShooting::timedShot(
        *this, 1.0f,
        [&] {
            EnemyShooting::trigger(*this, EnemyAnimator, "Charge");
            EnemyShooting::trigger(*this, FocusAnimator, "Charge", "FocusAnimator");
        },
        [&] { EnemyShooting::trigger(*this, EnemyAnimator, "Attack"); });
    // Latched: measured only until the first success.
    if (!FindPlayer) EnemyPattern::notice(*this);
    if (HP <= 0) EnemyPattern::die(*this, {{3, 3, 1}});
}

void Enemy011::onTriggerEnter(engine::Collider2D& other) {
    // No knock-back; of the hazards only "Trap", for 999.
    const std::string& tag = other.tag();
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash>(*this);
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
    if (tag == "Trap") EnemyPattern::hazardHit(*this, kTrapDamage);
}

namespace {
const auto reg = engine::registerComponent<Enemy011>("Enemy011")
                     .field<&Enemy011::Player>("Player")
                     .field<&Enemy011::FindPlayer>("FindPlayer")
                     .field<&Enemy011::Speed>("Speed")
                     .field<&Enemy011::HP>("HP")
                     .field<&Enemy011::BulletDamage>("BulletDamage")
                     .field<&Enemy011::FindDistance>("FindDistance")
                     .field<&Enemy011::AttackTime>("AttackTime")
                     .field<&Enemy011::AttackedResetTime>("AttackedResetTime")
                     .field<&Enemy011::BulletObject>("BulletObject")
                     .field<&Enemy011::Muzzle>("Muzzle")
                     .field<&Enemy011::DeathEffect>("DeathEffect")
                     .field<&Enemy011::Deadbody>("Deadbody")
                     .field<&Enemy011::FireShoot>("FireShoot")
                     .field<&Enemy011::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy011::EnemyAnimator>("EnemyAnimator")
                     .field<&Enemy011::FocusAnimator>("FocusAnimator");
}  // namespace

}  // namespace game
