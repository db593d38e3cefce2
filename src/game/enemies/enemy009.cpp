/*
 * Runs an enemy through a loop of waiting, locking on and dashing to a mark. isLocking and isDash
 * hold the phase: both false means waiting, and Locking() and MoveToLockingMark() each return at
 * once unless their own flag alone is set. The frame step calls them in that order after the wait,
 * so the end of a wait starts the lock, and the end of a lock starts the dash, without losing a
 * frame. Death is handled on the contact side through ifHP0().
 */
#include "game/enemies/enemy009.hpp"

#include <cmath>

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/enemies/enemy_shooting.hpp"

namespace game {

namespace {
// Speed 10 climbs or sinks at 8 units per second.
constexpr float kClimbShare = 0.8f;   // vertical dash speed as a share of Speed
constexpr float kArrival = 0.5f;      // world units from the mark, in each axis, that count as there
constexpr float kSoundVolume = 1.0f;
// The lock and the dash both need the mark; one step name makes it one message.
const char* const kNoMark = "LockingMark names no object: the dash has nowhere to go";
}  // namespace

void Enemy009::start() {
    EnemyPattern::findPlayer(*this);
    FindPlayer = false;
    AS = gameObject().getComponent<engine::AudioSource>();
}

void Enemy009::update() {
    EnemyPattern::endHitFlash(*this);
    EnemyPattern::notice(*this);
    // Losing the player pauses the wait and does not restart it: after 1.2 s of a 2 s wait, 0.8 s
    // are still left when the player is noticed again.
    if (FindPlayer && !isDash && !isLocking) {
        IdleTimer -= world().time().deltaTime;
        if (IdleTimer <= 0) {
            isLocking = true;
            IdleTimer = IdleTime;
            // Locking() compares these two with == to recognise the first step of a lock, so this
            // must stay an exact copy.
            LockTimer = LockTime;
        }
    }
    Locking();
    MoveToLockingMark();
}

// Writes all three flags on each call, so the phase being left is switched off together with the
// new one going on. The callers pass exactly one true.
void Enemy009::setPhase(bool idle, bool locking, bool dash) {
    EnemyPattern::setAnimatorBool(*this, EnemyAnimator, "Idle", idle, "animation");
    EnemyPattern::setAnimatorBool(*this, EnemyAnimator, "Locking", locking, "animation");
    EnemyPattern::setAnimatorBool(*this, EnemyAnimator, "Dash", dash, "animation");
}

void Enemy009::Locking() {
    if (!isLocking || isDash) return;
    engine::Transform& t = transform();
    engine::Vec3 p;
    // Without a player position the lock still runs its time; the enemy just keeps the facing it
    // has.
    if (EnemyPattern::playerPosition(*this, Player, "Locking", p)) {
        if (t.position().x < p.x) t.setLocalScale({-1, 1, 1});
        if (t.position().x > p.x) t.setLocalScale({1, 1, 1});
    }
    setPhase(false, true, false);
    EnemyShooting::triggerUnlessBool(*this, EnemyAnimator, "Locking");
    // LockTimer was just set from LockTime: the first frame step of this lock-on.
    if (LockTimer == LockTime) EnemyShooting::playOn(*this, AS, LockingSound, kSoundVolume, "LockingSound");
    // Counting down before the equality test above would make the two values differ, and the sound
    // would not play. LockTime 1 in steps of 0.25 s ends the lock on the fourth step.
    LockTimer -= world().time().deltaTime;
    if (LockTimer > 0) return;

    engine::GameObject* mark = LockingMark.get();
    if (!mark) EnemyPattern::fault(*this, "mark", kNoMark);
    // The mark is placed once, so the dash goes to where the player was and does not follow. If
    // the player's position can't be had, the mark stays put and the dash heads for its old place.
    if (mark && EnemyPattern::playerPosition(*this, Player, "Locking", p)) mark->transform().setPosition(p);
    // Must be cleared before update() goes on to MoveToLockingMark(), which refuses to move while
    // a lock is on.
    isLocking = false;
    LockTimer = LockTime;
    EnemyShooting::triggerUnlessBool(*this, EnemyAnimator, "Dash");
    setPhase(false, false, true);
    isDash = true;
    EnemyShooting::playOn(*this, AS, DashSound, kSoundVolume, "DashSound");
}

void Enemy009::MoveToLockingMark() {
    if (!isDash || isLocking) return;
    engine::GameObject* mark = LockingMark.get();
    if (!mark) return EnemyPattern::fault(*this, "mark", kNoMark);
    const float dt = world().time().deltaTime;
    engine::Transform& t = transform();
    // Each test reads the positions afresh, so a step that passes the mark is walked back.
    const engine::Vec3 m = mark->transform().position();
    if (t.position().x < m.x) {
        t.setLocalScale({-1, 1, 1});
        t.translate({Speed * dt, 0, 0});
    }
    if (t.position().y < m.y) t.translate({0, kClimbShare * Speed * dt, 0});
    // With the mark at x 10 and a step of 0.5, a dash from 9.8 reaches 10.3, and this test brings
    // it back to 9.8, near enough to count as arrived on x.
    if (t.position().x > m.x) {
        t.setLocalScale({1, 1, 1});
        t.translate({-Speed * dt, 0, 0});
    }
    if (t.position().y > m.y) t.translate({0, -kClimbShare * Speed * dt, 0});
    const engine::Vec3 at = t.position();
    // Both axes must be close in the same step: 0.4 off in x but 0.6 off in y keeps the dash
    // going.
    if (std::fabs(m.x - at.x) <= kArrival && std::fabs(m.y - at.y) <= kArrival) {
        isLocking = false;
        isDash = false;
        setPhase(true, false, false);
        IdleTimer = IdleTime;
    }
}

void Enemy009::ifHP0() {
    if (HP <= 0) EnemyPattern::die(*this, {{2, 2, 1}, true, {1, 1, 1}});
}

void Enemy009::onTriggerEnter(engine::Collider2D& other) {
    // Knock-back, both hazards, and the death tested right after each damage.
    const std::string& tag = other.tag();
    // Each branch needs its own ifHP0(): a new kind of damage added without it would leave the
    // enemy acting on with no hit points until some later hit.
    if (tag == "Bullet") {
        EnemyPattern::bulletHit<EnemyPattern::kFlash | EnemyPattern::kKnockBack>(*this);
        ifHP0();
    }
    if (EnemyPattern::isHazard(tag)) {
        EnemyPattern::hazardHit(*this, EnemyPattern::kHazardDamage);
        ifHP0();
    }
    if (tag == "EnergyBurst") {
        EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
        ifHP0();
    }
}

namespace {
const auto reg = engine::registerComponent<Enemy009>("Enemy009")
                     .field<&Enemy009::Player>("Player")
                     .field<&Enemy009::FindPlayer>("FindPlayer")
                     .field<&Enemy009::Speed>("Speed")
                     .field<&Enemy009::HP>("HP")
                     .field<&Enemy009::BulletDamage>("BulletDamage")
                     .field<&Enemy009::FindDistance>("FindDistance")
                     .field<&Enemy009::DeathEffect>("DeathEffect")
                     .field<&Enemy009::Deadbody>("Deadbody")
                     .field<&Enemy009::LockingMark>("LockingMark")
                     .field<&Enemy009::LockingSound>("LockingSound")
                     .field<&Enemy009::DashSound>("DashSound")
                     .field<&Enemy009::IdleTime>("IdleTime")
                     .field<&Enemy009::IdleTimer>("IdleTimer")
                     .field<&Enemy009::LockTime>("LockTime")
                     .field<&Enemy009::LockTimer>("LockTimer")
                     .field<&Enemy009::isLocking>("isLocking")
                     .field<&Enemy009::isDash>("isDash")
                     .field<&Enemy009::EnemyRenderer>("EnemyRenderer")
                     .field<&Enemy009::EnemyAnimator>("EnemyAnimator")
                     .field<&Enemy009::HitBack>("HitBack");
}  // namespace

}  // namespace game
