/*
 * Drives a boss whose attacks all come from animation events, leaving update to handle health,
 * defeat, the hit flash, the aim and the choice between "Battle" and "Idle". Two animators are
 * involved: the one on this object moves it along its path and calls the events, while
 * Boss002Animator poses the body. The attack methods supply templates, points and offsets, and the
 * shared helpers do the placing and spawning. Unlike Boss006 it keeps no phase and no record of
 * having started the battle.
 */
#include "game/bosses/boss007.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/bosses/boss_frame.hpp"

namespace game {

// Boss002PathAnimator is not a registered field, so it has to be fetched here before update can
// send it a trigger.
void Boss007::start() {
    BossFrame::findPlayer(*this);
    FindPlayer = false;
    Boss002PathAnimator = BossFrame::ownAnimator(*this, "the path animation");
}

void Boss007::update() {
    BossFrame::healthBar(*this);
    BossFrame::healthText(*this);
    BossFrame::clampHP(*this);
    // The effect mode and the last argument belong together: kOneEffectAtMarker needs the marker,
    // whereas Boss006 passes a mode without one. Update goes on after a defeat, so the steps below
    // still run in that frame.
    BossFrame::defeat(*this, BossFrame::kOneEffectAtMarker, &DeadBodyPotision);
    BossFrame::endHitFlash(*this, BossFrame::kHitFlashSeconds);
    BossFrame::aim(*this);
    switch (BossFrame::discover<&Boss007::Timer>(*this)) {
        case BossFrame::Presence::Found:
            // BattleStartTime is not tested here, so the delay does not hold back the path
            // animation. The trigger is repeated on every Found frame, which the path's animator
            // has to allow for.
            BossFrame::trigger(*this, Boss002PathAnimator, "Battle");
            break;
        case BossFrame::Presence::AwayReset:
            BossFrame::trigger(*this, Boss002PathAnimator, "Idle");
            // The body has its own animator, so resetting the path alone could leave it in the
            // pose of the last attack, such as "Dash".
            BossFrame::trigger(*this, Boss002Animator, "Idle", "Boss002Animator");
            break;
        case BossFrame::Presence::Away:
            break;
    }
}

// The helper takes the pose from the muzzle and adds the quarter turn: with the aim at 90 degrees
// the strike object stands at 0.
void Boss007::Attack0() { BossFrame::strike(*this, Attack0Object, Muzzle); }

// One sound serves the whole ring and is played before any bullet is spawned. The ring uses
// BulletObject2 and the volley BulletObject, so changing one template leaves the other attack as
// it is.
void Boss007::Attack1() {
    BossFrame::playOneShot(*this, WindShoot, 1, "WindShoot");
    BossFrame::ring(*this, BulletObject2, "BulletObject2", Muzzle);
}

void Boss007::Attack2() {
    // World offsets from the muzzle: 2 units ahead on x, not turned with the aim.
    static const engine::Vec3 kVolleyOffsets[] = {{2, 4.5f, 0}, {2, 2.5f, 0}, {2, 0.5f, 0}};
    BossFrame::playOneShot(*this, WindShoot, 1, "WindShoot");
    // With the muzzle at (10, 3) the three bullets start at (12, 7.5), (12, 5.5) and (12, 3.5):
    // all above the muzzle and 2 units apart. The scale enlarges them by half in x and y and
    // leaves z at 1.
    BossFrame::volley(*this, BulletObject, "BulletObject", Muzzle, {1.5f, 1.5f, 1}, kVolleyOffsets);
}

// Spawned at the boss's own position and rotation, not at the muzzle, so the aim plays no part and
// a missing Muzzle does not stop it.
void Boss007::EnergyBurst() {
    EnemyPattern::spawn(*this, EnergyBurstObject, transform().position(), transform().rotation(), "EnergyBurstObject",
                        "EnergyBurst");
}

// Each of the four points has its own method because an event names a method and these take no
// argument. The strings name the template, the point and the step, so that a failure can be traced
// to the right field.
void Boss007::WarningArrow001() {
    BossFrame::spawnAtPoint(*this, WarningArrowDirectionalityObject, "WarningArrowDirectionalityObject",
                            WarningArrowPosition001, "WarningArrowPosition001", "WarningArrow001");
}
void Boss007::WarningArrow002() {
    BossFrame::spawnAtPoint(*this, WarningArrowDirectionalityObject, "WarningArrowDirectionalityObject",
                            WarningArrowPosition002, "WarningArrowPosition002", "WarningArrow002");
}
void Boss007::WarningArrow003() {
    BossFrame::spawnAtPoint(*this, WarningArrowDirectionalityObject, "WarningArrowDirectionalityObject",
                            WarningArrowPosition003, "WarningArrowPosition003", "WarningArrow003");
}
// Differs from the other three only in its point. The reference, its field name and the step name
// must be changed together, or a failure would be reported against the wrong point.
void Boss007::WarningArrow004() {
    BossFrame::spawnAtPoint(*this, WarningArrowDirectionalityObject, "WarningArrowDirectionalityObject",
                            WarningArrowPosition004, "WarningArrowPosition004", "WarningArrow004");
}

// Kept apart from DashAnimation, so the path animation can time the sound and the pose separately.
void Boss007::DashSound() { BossFrame::playOneShot(*this, Dash, 1, "Dash"); }
// Like the four methods after it, this only poses the body and spawns nothing; the bullets come
// from Attack0, Attack1 and Attack2, which need events of their own.
void Boss007::AttackAnimation() { BossFrame::trigger(*this, Boss002Animator, "Attack", "Boss002Animator"); }
void Boss007::DashAnimation() { BossFrame::trigger(*this, Boss002Animator, "Dash", "Boss002Animator"); }
void Boss007::ChargeAnimation() { BossFrame::trigger(*this, Boss002Animator, "Charge", "Boss002Animator"); }
void Boss007::IdleAnimation() { BossFrame::trigger(*this, Boss002Animator, "Idle", "Boss002Animator"); }
void Boss007::ReleaseAnimation() { BossFrame::trigger(*this, Boss002Animator, "Release", "Boss002Animator"); }

// The literal true means this boss adds no condition of its own to either kind of hit, where
// Boss006 adds its phase.
void Boss007::onTriggerEnter(engine::Collider2D& other) {
    BossFrame::bulletHit(*this, other, true);
    BossFrame::burstHit(*this, other, true);
}

namespace {
// The strings, odd spellings included, are what fields and events are looked up by, so they must
// stay as they are even if a member is renamed. FindPlayerTimer is private here and left out,
// whereas Boss006 registers its own.
const auto reg = engine::registerComponent<Boss007>("Boss007")
                     .field<&Boss007::Player>("Player")
                     .field<&Boss007::FindPlayer>("FindPlayer")
                     .field<&Boss007::Speed>("Speed")
                     .field<&Boss007::HP>("HP")
                     .field<&Boss007::MaxHP>("MaxHP")
                     .field<&Boss007::BulletDamage>("BulletDamage")
                     .field<&Boss007::FindDistance>("FindDistance")
                     .field<&Boss007::AttackTime>("AttackTime")
                     .field<&Boss007::AttackTime2>("AttackTime2")
                     .field<&Boss007::Attack0Object>("Attack0Object")
                     .field<&Boss007::BulletObject>("BulletObject")
                     .field<&Boss007::BulletObject2>("BulletObject2")
                     .field<&Boss007::Muzzle>("Muzzle")
                     .field<&Boss007::DeathEffect>("DeathEffect")
                     .field<&Boss007::BattleStartTime>("BattleStartTime")
                     .field<&Boss007::Boss002Animator>("Boss002Animator")
                     .field<&Boss007::WindShoot>("WindShoot")
                     .field<&Boss007::Dash>("Dash")
                     .field<&Boss007::DeadBodyPotision>("DeadBodyPotision")
                     .field<&Boss007::WarningArrowDirectionalityObject>("WarningArrowDirectionalityObject")
                     .field<&Boss007::WarningArrowPosition001>("WarningArrowPosition001")
                     .field<&Boss007::WarningArrowPosition002>("WarningArrowPosition002")
                     .field<&Boss007::WarningArrowPosition003>("WarningArrowPosition003")
                     .field<&Boss007::WarningArrowPosition004>("WarningArrowPosition004")
                     .field<&Boss007::EnergyBurstObject>("EnergyBurstObject")
                     .field<&Boss007::HPText>("HPText")
                     .field<&Boss007::HPBar>("HPBar")
                     .field<&Boss007::BossRenderer>("BossRenderer")
                     .op<&Boss007::Attack0>("Attack0")
                     .op<&Boss007::Attack1>("Attack1")
                     .op<&Boss007::Attack2>("Attack2")
                     .op<&Boss007::EnergyBurst>("EnergyBurst")
                     .op<&Boss007::WarningArrow001>("WarningArrow001")
                     .op<&Boss007::WarningArrow002>("WarningArrow002")
                     .op<&Boss007::WarningArrow003>("WarningArrow003")
                     .op<&Boss007::WarningArrow004>("WarningArrow004")
                     .op<&Boss007::DashSound>("DashSound")
                     .op<&Boss007::AttackAnimation>("AttackAnimation")
                     .op<&Boss007::DashAnimation>("DashAnimation")
                     .op<&Boss007::ChargeAnimation>("ChargeAnimation")
                     .op<&Boss007::IdleAnimation>("IdleAnimation")
                     .op<&Boss007::ReleaseAnimation>("ReleaseAnimation");
}  // namespace

}  // namespace game
