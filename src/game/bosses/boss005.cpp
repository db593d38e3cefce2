/*
 * Runs a boss whose attacks are separate registered operations, each doing its whole work in one
 * call. update does the shared BossFrame steps and decides when the path animator gets its Battle
 * or Idle trigger. isBattleStart links the two cases: it holds back repeated Battle triggers until
 * an away reset clears it. start must run first, since it stores the path animator and the camera
 * that later calls use.
 */
#include "game/bosses/boss005.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/bosses/boss_frame.hpp"

namespace game {

void Boss005::start() {
    BossFrame::findPlayer(*this);
    // Discards the registered value so that the fight begins with the player not yet found.
    FindPlayer = false;
    BossPathAnimator = BossFrame::ownAnimator(*this, "the path animation");
    CameraObject = BossFrame::findCamera(*this);
}

void Boss005::update() {
    BossFrame::healthBar(*this);
    BossFrame::healthText(*this);
    BossFrame::clampHP(*this);
    BossFrame::defeat(*this, BossFrame::kTwoMirroredEffects);
    BossFrame::endHitFlash(*this, BossFrame::kHitFlashSeconds);
    BossFrame::aim(*this);
    switch (BossFrame::discover<&Boss005::Timer>(*this)) {
        // The trigger waits for FindPlayerTimer: with BattleStartTime at 2, frames at 1.9 do
        // nothing and the first at 2 or more sends it. The flag then blocks it on later frames.
        case BossFrame::Presence::Found:
            // Once per battle, when the boss becomes vulnerable.
            if (FindPlayerTimer >= BattleStartTime && !isBattleStart) {
                BossFrame::trigger(*this, BossPathAnimator, "Battle");
                isBattleStart = true;
            }
            break;
        // Clearing the flag lets the next encounter send Battle again. Both animators go back to
        // Idle together, so the body does not keep a pose from the interrupted fight.
        case BossFrame::Presence::AwayReset:
            isBattleStart = false;
            BossFrame::trigger(*this, BossPathAnimator, "Idle");
            BossFrame::trigger(*this, BossAnimator, "Idle", "BossAnimator");
            break;
        // Absence short of a reset leaves the flag set, so a player who returns in time does not
        // set off the Battle trigger a second time.
        case BossFrame::Presence::Away:
            break;
    }
}

// Spawns seven copies of BulletObject at uneven heights, 15 to 21 units above the point and up to
// 9 units to either side. With the point at (50, 0) the first appears at (41, 17) and the last at
// (59, 18).
void Boss005::Attack001() {
    // World offsets above the raise point, in creation order; no sound of its own.
    static const engine::Vec3 kCurtain[] = {{-9, 17, 0}, {-5.5f, 19, 0}, {-3.2f, 15, 0}, {0, 20, 0},
                                            {3.2f, 16, 0}, {5.5f, 21, 0}, {9, 18, 0}};
    engine::GameObject* point = RockRaiseTransform.get();
    if (!point) {
        EnemyPattern::fault(*this, "Attack001", "the reference \"RockRaiseTransform\" is missing");
        return;
    }
    // Position and rotation are read once, so the whole curtain is placed from the same pose. The
    // offsets are added in world axes; a turned point rotates the bullets but not their layout.
    const engine::Vec3 at = point->transform().position();
    const engine::Quat rot = point->transform().rotation();
    for (const engine::Vec3& offset : kCurtain) {
        // A failed spawn ends the curtain, as the remaining offsets would use the same template.
        // Bullets already spawned stay.
        if (!EnemyPattern::spawn(*this, BulletObject, at + offset, rot, "BulletObject", "Attack001")) return;
    }
}

// Fires a single BulletObject2 along the muzzle's aim. The sound is outside the check, so it plays
// even when the muzzle gives no pose and nothing is spawned.
void Boss005::Attack002() {
    engine::Vec3 at;
    engine::Quat aimed;
    if (BossFrame::muzzlePose(*this, Muzzle, "Attack002", at, aimed)) {
        EnemyPattern::spawn(*this, BulletObject2, at, aimed, "BulletObject2", "Attack002");
    }
    BossFrame::playOneShot(*this, FireShoot, 1, "FireShoot");
}

// Uses the same point as the curtain in Attack001, so moving RockRaiseTransform shifts both.
void Boss005::RockRaise() {
    BossFrame::spawnAtPoint(*this, SummonObject, "SummonObject", RockRaiseTransform, "RockRaiseTransform", "RockRaise");
}

// Includes the ground hit sound. HitGroundSound is also registered on its own, so an animation
// that calls both at one moment plays the sound twice.
void Boss005::CameraShake() {
    BossFrame::shakeCamera(*this, CameraObject, "CameraShake");
    HitGroundSound();
}

void Boss005::HitGroundSound() { BossFrame::playOneShot(*this, HitGround, 1, "HitGround"); }
void Boss005::DashSound() { BossFrame::playOneShot(*this, Dash, 1, "Dash"); }
// These operations trigger only the body animator; the path animator gets its triggers in update.
void Boss005::RunAnimation() { BossFrame::trigger(*this, BossAnimator, "Run", "BossAnimator"); }
void Boss005::ChargeAnimation() { BossFrame::trigger(*this, BossAnimator, "Charge", "BossAnimator"); }
void Boss005::AttackAnimation() { BossFrame::trigger(*this, BossAnimator, "Attack", "BossAnimator"); }
void Boss005::RaiseHandAnimation() { BossFrame::trigger(*this, BossAnimator, "RaiseHand", "BossAnimator"); }
void Boss005::CastingAnimation() { BossFrame::trigger(*this, BossAnimator, "Casting", "BossAnimator"); }
void Boss005::IdleAnimation() { BossFrame::trigger(*this, BossAnimator, "Idle", "BossAnimator"); }

// Each contact is offered to both shared handlers, bulletHit before burstHit, without any
// filtering here.
void Boss005::onTriggerEnter(engine::Collider2D& other) {
    BossFrame::bulletHit(*this, other, true);
    BossFrame::burstHit(*this, other, true);
}

namespace {
// Attack001 and Attack002 are registered as operations and act at once when called; they check
// neither FindPlayer nor isBattleStart. The timing of the attacks therefore rests with whatever
// calls them. FindPlayerTimer and isBattleStart are registered fields too, so their starting
// values can come from outside the class.
const auto reg = engine::registerComponent<Boss005>("Boss005")
                     .field<&Boss005::Player>("Player")
                     .field<&Boss005::FindPlayer>("FindPlayer")
                     .field<&Boss005::Speed>("Speed")
                     .field<&Boss005::HP>("HP")
                     .field<&Boss005::MaxHP>("MaxHP")
                     .field<&Boss005::BulletDamage>("BulletDamage")
                     .field<&Boss005::FindDistance>("FindDistance")
                     .field<&Boss005::AttackTime>("AttackTime")
                     .field<&Boss005::AttackTime2>("AttackTime2")
                     .field<&Boss005::BulletObject>("BulletObject")
                     .field<&Boss005::BulletObject2>("BulletObject2")
                     .field<&Boss005::SummonObject>("SummonObject")
                     .field<&Boss005::SummonLight>("SummonLight")
                     .field<&Boss005::Muzzle>("Muzzle")
                     .field<&Boss005::DeathEffect>("DeathEffect")
                     .field<&Boss005::BattleStartTime>("BattleStartTime")
                     .field<&Boss005::BossAnimator>("BossAnimator")
                     .field<&Boss005::FireShoot>("FireShoot")
                     .field<&Boss005::Dash>("Dash")
                     .field<&Boss005::HitGround>("HitGround")
                     .field<&Boss005::RockRaiseTransform>("RockRaiseTransform")
                     .field<&Boss005::HPText>("HPText")
                     .field<&Boss005::HPBar>("HPBar")
                     .field<&Boss005::BossRenderer>("BossRenderer")
                     .field<&Boss005::FindPlayerTimer>("FindPlayerTimer")
                     .field<&Boss005::isBattleStart>("isBattleStart")
                     .op<&Boss005::Attack001>("Attack001")
                     .op<&Boss005::Attack002>("Attack002")
                     .op<&Boss005::RockRaise>("RockRaise")
                     .op<&Boss005::CameraShake>("CameraShake")
                     .op<&Boss005::HitGroundSound>("HitGroundSound")
                     .op<&Boss005::DashSound>("DashSound")
                     .op<&Boss005::RunAnimation>("RunAnimation")
                     .op<&Boss005::ChargeAnimation>("ChargeAnimation")
                     .op<&Boss005::AttackAnimation>("AttackAnimation")
                     .op<&Boss005::RaiseHandAnimation>("RaiseHandAnimation")
                     .op<&Boss005::CastingAnimation>("CastingAnimation")
                     .op<&Boss005::IdleAnimation>("IdleAnimation");
}  // namespace

}  // namespace game
