/*
 * Runs a fuse that begins with the notice. Each update measures the distance on x, chases while
 * counting SelfDestructTime down, tints the sprite, and then tests the fuse before the HP. The
 * explosion has two ways in, the fuse running out in update and contact in onTriggerEnter; both
 * lead to Attack, where isExploded lets only the first one act. Being shot down goes through
 * EnemyPattern::die instead.
 */
#include "game/enemies/enemy012.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_shooting.hpp"

namespace game {

// The explosion's puff, as large as the blast it leaves.
static const engine::Vec3 kBlastScale{2.5f, 2.5f, 1};

void Enemy012::start() {
    EnemyPattern::findPlayer(*this);
    FindPlayer = false;
}

void Enemy012::update() {
    if (isExploded) return;
    EnemyPattern::endHitFlash(*this);
    // Measured every frame (the chase stops within 0.1 of the player's x); the notice latches.
    if (EnemyPattern::measureDistanceX(*this, DistanceX)) {
        if (DistanceX <= FindDistance) FindPlayer = true;
    }
    if (FindPlayer) {
        MoveToPlayer();
        // Counts only after the notice, so an enemy left alone keeps its whole fuse. With 4 set,
        // it chases for 3 seconds plain and 1 second glowing.
        SelfDestructTime -= world().time().deltaTime;
    }
    // The glow is written after the flash end, so in the last second it is what shows.
    if (SelfDestructTime <= 1) {
        // As t falls from 1 to 0, green and blue fade and the added colour's fourth value rises:
        // with 0.25 s left the sprite is {1, 0.25, 0.25, 1} and the added colour {1, 0.25, 0.25,
        // 0.75}.
        const float t = SelfDestructTime;
        EnemyPattern::setAddColor(*this, EnemyRenderer, {1, t, t, 1 - t}, "warning glow");
        if (engine::SpriteRenderer* r = EnemyRenderer.get()) r->color = {1, t, t, 1};
        // FindPlayer is tested here because a fuse set to 1 or less glows even before the notice;
        // the sound still waits for the chase.
        if (FindPlayer && !fuseHeard && !FuseSound.empty()) {
            fuseHeard = true;
            EnemyShooting::playOnOwnSource(*this, FuseSound, EnemyShooting::kShotVolume, "FuseSound");
        }
    }
    if (SelfDestructTime <= 0) Attack();
    if (HP <= 0) EnemyPattern::die(*this, {kBlastScale});
}

void Enemy012::MoveToPlayer() {
    if (DistanceX > 0.1f) EnemyPattern::moveToPlayerAlongX(*this);
}

void Enemy012::Attack() {
    if (isExploded) return;
    isExploded = true;
    engine::Transform& t = transform();
    const engine::Vec3 at = t.position();
    const engine::Quat rot = t.rotation();
    if (engine::GameObject* fx = EnemyPattern::spawn(*this, DeathEffect, at, rot, "DeathEffect", "Attack")) {
        fx->transform().setLocalScale(kBlastScale);
    }
    EnemyPattern::spawn(*this, Bullet, at, rot, "Bullet", "Attack");
    // Attack does not go through die, so the kill has to be credited here.
    EnemyPattern::creditKill(*this, Player, AddKillMonsters, "Attack");
    world().destroy(&gameObject());
}

void Enemy012::onTriggerEnter(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash | EnemyPattern::kKnockBack>(*this);
    if (EnemyPattern::isHazard(tag)) EnemyPattern::hazardHit(*this, EnemyPattern::kHazardDamage);
    if (tag == "Player") Attack();
    if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
}

namespace {
const auto reg = engine::registerComponent<Enemy012>("Enemy012")
                     .field<&Enemy012::Player>("Player")
                     .field<&Enemy012::FindPlayer>("FindPlayer")
                     .field<&Enemy012::Speed>("Speed")
                     .field<&Enemy012::HP>("HP")
                     .field<&Enemy012::BulletDamage>("BulletDamage")
                     .field<&Enemy012::FindDistance>("FindDistance")
                     .field<&Enemy012::DeathEffect>("DeathEffect")
                     .field<&Enemy012::Deadbody>("Deadbody")
                     .field<&Enemy012::Bullet>("Bullet")
                     .field<&Enemy012::SelfDestructTime>("SelfDestructTime")
                     .field<&Enemy012::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy012::FuseSound>("FuseSound")
                     .field<&Enemy012::HitBack>("HitBack");
}  // namespace

}  // namespace game
