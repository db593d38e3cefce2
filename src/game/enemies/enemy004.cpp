#include "game/enemies/enemy004.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_shooting.hpp"

namespace game {

namespace {
constexpr int kBurstBullets = 8;
constexpr float kBurstStep = 45.0f;  // degrees, from world up, counter-clockwise
}  // namespace

void Enemy004::start() {
    EnemyPattern::findPlayer(*this);
    EnemyRenderer = gameObject().getComponent<engine::SpriteRenderer>();
}

void Enemy004::update() {
    // The end of a flash leaves the health tint instead of the plain sprite.
    if (EnemyPattern::endHitFlash(*this)) tintByHealth();
    if (HP <= 0) {
        Attack();
        EnemyPattern::die(*this, {{1, 1, 1}});
    }
}

void Enemy004::tintByHealth() {
    if (MAXHP <= 0) {
        // r would divide by zero or turn the colour inside out.
        return EnemyPattern::fault(*this, "hit flash", "MAXHP is " + std::to_string(MAXHP) + "; it must be above 0");
    }
    const float r = HP / MAXHP;
    if (!EnemyPattern::setAddColor(*this, EnemyRenderer, {1, r, r, 1 - r}, "hit flash")) return;
    EnemyRenderer->color = {1, r, r, 1};
}

void Enemy004::Attack() {
    // World directions, whatever the body's own rotation.
    EnemyShooting::ring(*this, BulletObject, transform().position(), engine::Quat{}, kBurstBullets, kBurstStep,
                        "Attack");
}

void Enemy004::onTriggerEnter(engine::Collider2D& other) {
    // No knock-back, and no hazard takes it.
    const std::string& tag = other.tag();
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash>(*this);
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
}

namespace {
const auto reg = engine::registerComponent<Enemy004>("Enemy004")
                     .field<&Enemy004::Player>("Player")
                     .field<&Enemy004::HP>("HP")
                     .field<&Enemy004::MAXHP>("MAXHP")
                     .field<&Enemy004::BulletDamage>("BulletDamage")
                     .field<&Enemy004::DeathEffect>("DeathEffect")
                     .field<&Enemy004::Deadbody>("Deadbody")
                     .field<&Enemy004::BulletObject>("BulletObject");
}  // namespace

}  // namespace game
