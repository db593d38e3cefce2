/*
 * Moves a bullet by the rule its PathType selects and removes it once, with an effect. awake looks
 * up the body that paths 0 and 1 push, and update moves the bullet and then ages it. Timeout in
 * update and contact in onTriggerEnter share isHit: whichever comes first sets it, and the other
 * then does nothing.
 */
#include "game/enemies/enemy_bullet001.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_projectile.hpp"

namespace game {

void EnemyBullet001::awake() {
    isJump = false;
    // A missing body is not reported here, since path 2 works without one; body() reports it when
    // a path asks for it.
    EnemyBullet001Object = gameObject().getComponent<engine::Rigidbody2D>();
}

engine::Rigidbody2D* EnemyBullet001::body(const char* step) {
    engine::Rigidbody2D* rb = EnemyBullet001Object.get();
    if (!rb) EnemyPattern::fault(*this, step, "paths 0 and 1 need a Rigidbody2D on the bullet's own object");
    return rb;
}

void EnemyBullet001::update() {
    const float dt = world().time().deltaTime;
    engine::Transform& t = transform();
    if (PathType == 0) {
        if (engine::Rigidbody2D* rb = body("path 0")) rb->addForce({-BulletSpeed * dt, 0});
    }
    if (PathType == 1) {
        // The launch happens once, because setting the velocity every frame would cancel the pull
        // of gravity. isJump is set even without a body, so the launch is not retried and the
        // bullet just slides left.
        if (!isJump) {
            if (engine::Rigidbody2D* rb = body("path 1")) rb->setVelocity({0, BulletSpeed});
            isJump = true;
        }
        t.translate({-BulletSpeed * dt, 0, 0});
    }
    if (PathType == 2) t.translate(EnemyProjectile::up(t) * (BulletSpeed * dt));
    Timer += dt;
    if (Timer >= AliveTime && !isHit) {
        isHit = true;
        // Running out of time passes a default pose, unlike the contacts below, which hand over
        // the bullet's own rotation and scale.
        EnemyProjectile::removeWithEffect(*this, DestroyEffect, "DestroyEffect", {});
    }
}

void EnemyBullet001::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    // The effects turn and scale with the bullet, so half-size bullets leave half-size effects.
    const EnemyProjectile::EffectPose asBullet{true, transform().rotation(), true, transform().localScale()};
    if (tag == "Player" && !isHit) {
        isHit = true;
        EnemyProjectile::removeWithEffect(*this, HitEffect001, "HitEffect001", asBullet);
    }
    // The wall test depends on the path; the tags isStopper accepts end the bullet on all of them.
    const bool stopped = (tag == "Wall" && PathType == 2) || EnemyProjectile::isStopper(tag);
    if (stopped && !isHit) {
        isHit = true;
        EnemyProjectile::removeWithEffect(*this, DestroyEffect, "DestroyEffect", asBullet);
    }
}

namespace {
const auto reg = engine::registerComponent<EnemyBullet001>("EnemyBullet001")
                     .field<&EnemyBullet001::Infomation>("Infomation")
                     .field<&EnemyBullet001::BulletSpeed>("BulletSpeed")
                     .field<&EnemyBullet001::AliveTime>("AliveTime")
                     .field<&EnemyBullet001::HitEffect001>("HitEffect001")
                     .field<&EnemyBullet001::DestroyEffect>("DestroyEffect")
                     .field<&EnemyBullet001::PathType>("PathType")
                     .field<&EnemyBullet001::LookRight>("LookRight");
}  // namespace

}  // namespace game
