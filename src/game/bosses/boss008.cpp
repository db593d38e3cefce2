/*
 * Runs a two-form boss whose fight is played by animators. The update hook steps through the
 * BossFrame functions for health, defeat, aim and discovery, then sends "Battle" or "Idle" to the
 * path animator. The attack, warning, sound and body methods are registered by name as operations
 * for animation events, and they spawn templates, play clips or set triggers on the body animator.
 * Contacts lower HP while isBattling is true, and the first counted hit that leaves HP at or below
 * ChangingHP starts the change of form. HP, MaxHP, isBattling and Changed tie these paths
 * together, and the away reset puts them back for a new battle.
 */
#include "game/bosses/boss008.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/bosses/boss_frame.hpp"

namespace game {

// Creation comes before the first update because aiming, discovery and the "Battle" and "Idle"
// triggers use what is set here. BossFrame::findPlayer also copies the player's bullet damage,
// which bulletHit reads afresh on each counted hit.
void Boss008::start() {
    BossFrame::findPlayer(*this);
    // FindPlayer is a registered field, so a value loaded with the scene is dropped here and the
    // boss begins as not discovered.
    FindPlayer = false;
    // The path animator is a private member and not a registered field, so it has to be looked up
    // on the boss's own object.
    Boss002PathAnimator = BossFrame::ownAnimator(*this, "the path animation");
}

// The order matters: clampHP brings an HP of, say, -20 up to 0 before defeat reads it, and
// discovery comes last so that its reset has the final word on HP. In the frame of the defeat the
// later steps still run; a reset there may refill HP, but AddKillMonsters is already set, so the
// defeat is not counted twice.
void Boss008::update() {
    // No health text: only the bar moves.
    BossFrame::healthBar(*this);
    BossFrame::clampHP(*this);
    // Shown in the frame of the defeat, before the boss is removed at its end.
    if (BossFrame::defeat(*this, BossFrame::kOneEffectAtMarker, &DeadBodyPotision)) {
        BossFrame::showObject(*this, ClearSafeFloor, true, "ClearSafeFloor");
    }
    BossFrame::endHitFlash(*this, BossFrame::kHitFlashSeconds);
    BossFrame::aim(*this);
    // Timer counts the time away. The plain rule does not restart it, so once it passes 1 s the
    // reset case runs again on each update until FindPlayer is true. With frames of 0.4 s, the
    // sums 0.4 and 0.8 give Away and 1.2 gives AwayReset.
    switch (BossFrame::discover<&Boss008::Timer>(*this)) {
        case BossFrame::Presence::Found:
            // Sent on each update while the player is found, not just on arrival.
            BossFrame::trigger(*this, Boss002PathAnimator, "Battle");
            break;
        case BossFrame::Presence::AwayReset:
            // Fixed values, not the editor's: the change sequence assumes this full health.
            HP = kFullHP;
            // MaxHP has to be restored along with HP. After HPrecovery it is 100, so the refill
            // inside discover stops at 100; these two lines raise both to 200.
            MaxHP = kFullHP;
            BossFrame::trigger(*this, Boss002PathAnimator, "Idle");
            BossFrame::trigger(*this, Boss002Animator, "Idle", "Boss002Animator");
            BossFrame::showObject(*this, ChangedEnergyBulletGroup, false, "ChangedEnergyBulletGroup");
            BossFrame::showObject(*this, EnergyBurst_Electricity, false, "EnergyBurst_Electricity");
            // After a reset, hits are ignored until isBattlingTrue is called again.
            isBattling = false;
            // Without this the next battle would never reach the change of form, since
            // onTriggerEnter asks for Changed to be false.
            Changed = false;
            break;
        case BossFrame::Presence::Away:
            break;
    }
}

// A hit must pass two gates: isBattling here, and inside the BossFrame rules a FindPlayerTimer
// that has reached BattleStartTime. The two rules test for different tags, so one contact counts
// as a bullet or a burst, not both. HP may be left below 0 here; the next update clamps it.
void Boss008::onTriggerEnter(engine::Collider2D& other) {
    if (!isBattling) return;
    const bool bullet = BossFrame::bulletHit(*this, other, true);
    const bool burst = BossFrame::burstHit(*this, other, true);
    if (!bullet && !burst) return;
    // Also when the hit takes it straight to 0: it changes now and falls on its next frame.
    if (HP <= ChangingHP && !Changed) {
        // As an example, with ChangingHP at 50, a hit of 15 on 60 HP leaves 45 and starts the
        // change. Changed then stays true through the refill by HPrecovery, so falling below 50 a
        // second time does not start it again.
        Change();
        BossFrame::trigger(*this, Boss002PathAnimator, "Changing");
        Changed = true;
    }
}

// Aimed from the muzzle, which update turns toward the player, so the strike follows the latest
// aim.
void Boss008::Attack0() { BossFrame::strike(*this, Attack0Object, Muzzle); }

// The sound and the ring are independent: a missing clip or audio source is reported, and the
// bullets are still fired.
void Boss008::Attack1() {
    BossFrame::playOneShot(*this, WindShoot, 1, "WindShoot");
    BossFrame::ring(*this, BulletObject1, "BulletObject1", Muzzle);
}

// Bullets leave at three heights, each with its own turn from the aim. With the muzzle at y = 1
// they start at y = 5.5, 3.5 and 1.5, turned by -45, 0 and +45 degrees in that order.
void Boss008::Attack2() {
    // Straight above the muzzle, in world units.
    static const engine::Vec3 kVolleyOffsets[] = {{0, 4.5f, 0}, {0, 2.5f, 0}, {0, 0.5f, 0}};
    BossFrame::playOneShot(*this, WindShoot, 1, "WindShoot");
    BossFrame::volley(*this, BulletObject2, "BulletObject2", Muzzle, {1.5f, 1.5f, 1}, kVolleyOffsets);
}

// The muzzle supplies the position alone. Its rotation is fetched because muzzlePose returns both,
// and it is then left unused.
void Boss008::Attack4() {
    BossFrame::playOneShot(*this, LaserShoot, 0.5f, "LaserShoot");
    engine::Vec3 at;
    engine::Quat aimed;
    // The boss's own rotation, not the muzzle's aim.
    if (BossFrame::muzzlePose(*this, Muzzle, "Attack4", at, aimed)) {
        EnemyPattern::spawn(*this, BulletObject, at, transform().rotation(), "BulletObject", "Attack4");
    }
}

// The group stays visible until the away reset hides it.
void Boss008::Attack5() { BossFrame::showObject(*this, ChangedEnergyBulletGroup, true, "ChangedEnergyBulletGroup"); }

// Placed at the boss's own pose, so it does not depend on the muzzle or its aim.
void Boss008::EnergyBurst() {
    EnemyPattern::spawn(*this, EnergyBurstObject, transform().position(), transform().rotation(), "EnergyBurstObject",
                        "EnergyBurst");
}

// The four warning methods share one template and differ in the scene point they use. The point's
// pose is read at the moment of the call, and a missing point is reported and skips that arrow.
void Boss008::WarningArrow001() {
    BossFrame::spawnAtPoint(*this, WarningArrowDirectionalityObject, "WarningArrowDirectionalityObject",
                            WarningArrowPosition001, "WarningArrowPosition001", "WarningArrow001");
}
void Boss008::WarningArrow002() {
    BossFrame::spawnAtPoint(*this, WarningArrowDirectionalityObject, "WarningArrowDirectionalityObject",
                            WarningArrowPosition002, "WarningArrowPosition002", "WarningArrow002");
}
void Boss008::WarningArrow003() {
    BossFrame::spawnAtPoint(*this, WarningArrowDirectionalityObject, "WarningArrowDirectionalityObject",
                            WarningArrowPosition003, "WarningArrowPosition003", "WarningArrow003");
}
void Boss008::WarningArrow004() {
    BossFrame::spawnAtPoint(*this, WarningArrowDirectionalityObject, "WarningArrowDirectionalityObject",
                            WarningArrowPosition004, "WarningArrowPosition004", "WarningArrow004");
}

// The last argument names the field in the report if the animator is missing; it does not affect
// the trigger.
void Boss008::Charge() { BossFrame::trigger(*this, FocusAnimator, "Charge", "FocusAnimator"); }

// Both values change together so that the bar moves back to full. With HP at 100 and MaxHP still
// at 200, its target would be 418 x (1 - 0.5) = 209 instead of 0. Changed is left alone, so the
// second form lasts.
void Boss008::HPrecovery() {
    HP = kSecondFormHP;
    MaxHP = kSecondFormHP;
}

// These two switch whether contacts count at all; they leave the discovery timers and HP
// untouched.
void Boss008::isBattlingTrue() { isBattling = true; }
void Boss008::isBattlingFalse() { isBattling = false; }

// Handles the visible part of the change. The Changed flag and the "Changing" trigger belong to
// onTriggerEnter, so calling this alone does not mark the form as changed.
void Boss008::Change() {
    EnemyPattern::spawn(*this, ChangeObject, transform().position(), transform().rotation(), "ChangeObject", "Change");
    BossFrame::showObject(*this, EnergyBurst_Electricity, true, "EnergyBurst_Electricity");
}

void Boss008::DashSound() { BossFrame::playOneShot(*this, Dash, 1, "Dash"); }

namespace {
// Sends one trigger to the body animator, kept apart from the path animator so that movement and
// body poses can be driven separately. The name must match a trigger of that animator.
void body(Boss008& b, const engine::ComponentRef<engine::Animator>& animator, const char* name) {
    BossFrame::trigger(b, animator, name, "Boss002Animator");
}
}  // namespace

void Boss008::AttackAnimation() { body(*this, Boss002Animator, "Attack"); }
void Boss008::DashAnimation() { body(*this, Boss002Animator, "Dash"); }
void Boss008::ChargeAnimation() { body(*this, Boss002Animator, "Charge"); }
void Boss008::IdleAnimation() { body(*this, Boss002Animator, "Idle"); }
void Boss008::ReleaseAnimation() { body(*this, Boss002Animator, "Release"); }
void Boss008::ChangingAnimation() { body(*this, Boss002Animator, "Changing"); }
void Boss008::ReadyAnimation() { body(*this, Boss002Animator, "Ready"); }
void Boss008::Changed_AttackAnimation() { body(*this, Boss002Animator, "Changed_Attack"); }
void Boss008::Changed_ChargeAnimation() { body(*this, Boss002Animator, "Changed_Charge"); }
void Boss008::Changed_DashAnimation() { body(*this, Boss002Animator, "Changed_Dash"); }
void Boss008::Changed_IdleAnimation() { body(*this, Boss002Animator, "Changed_Idle"); }
void Boss008::Changed_ReadyAnimation() { body(*this, Boss002Animator, "Changed_Ready"); }

namespace {
// Registration happens while this constant is initialized. The strings are what other code looks
// up: the boss scene check matches the type name "Boss008" and asks for "HPBar", "HPText" and
// "Muzzle", so a renamed string has to be changed there too. HPText stays registered for that
// check although this boss writes no text.
const auto reg = engine::registerComponent<Boss008>("Boss008")
                     .field<&Boss008::Player>("Player")
                     .field<&Boss008::FindPlayer>("FindPlayer")
                     .field<&Boss008::Speed>("Speed")
                     .field<&Boss008::HP>("HP")
                     .field<&Boss008::MaxHP>("MaxHP")
                     .field<&Boss008::BulletDamage>("BulletDamage")
                     .field<&Boss008::FindDistance>("FindDistance")
                     .field<&Boss008::AttackTime>("AttackTime")
                     .field<&Boss008::AttackTime2>("AttackTime2")
                     .field<&Boss008::Attack0Object>("Attack0Object")
                     .field<&Boss008::BulletObject>("BulletObject")
                     .field<&Boss008::BulletObject1>("BulletObject1")
                     .field<&Boss008::BulletObject2>("BulletObject2")
                     .field<&Boss008::Muzzle>("Muzzle")
                     .field<&Boss008::DeathEffect>("DeathEffect")
                     .field<&Boss008::BattleStartTime>("BattleStartTime")
                     .field<&Boss008::Boss002Animator>("Boss002Animator")
                     .field<&Boss008::WindShoot>("WindShoot")
                     .field<&Boss008::Dash>("Dash")
                     .field<&Boss008::LaserShoot>("LaserShoot")
                     .field<&Boss008::DeadBodyPotision>("DeadBodyPotision")
                     .field<&Boss008::WarningArrowDirectionalityObject>("WarningArrowDirectionalityObject")
                     .field<&Boss008::WarningArrowPosition001>("WarningArrowPosition001")
                     .field<&Boss008::WarningArrowPosition002>("WarningArrowPosition002")
                     .field<&Boss008::WarningArrowPosition003>("WarningArrowPosition003")
                     .field<&Boss008::WarningArrowPosition004>("WarningArrowPosition004")
                     .field<&Boss008::EnergyBurstObject>("EnergyBurstObject")
                     .field<&Boss008::ChangeObject>("ChangeObject")
                     .field<&Boss008::EnergyBurst_Electricity>("EnergyBurst_Electricity")
                     .field<&Boss008::FocusAnimator>("FocusAnimator")
                     .field<&Boss008::ClearSafeFloor>("ClearSafeFloor")
                     .field<&Boss008::HPText>("HPText")
                     .field<&Boss008::HPBar>("HPBar")
                     .field<&Boss008::isBattling>("isBattling")
                     .field<&Boss008::ChangingHP>("ChangingHP")
                     .field<&Boss008::Changed>("Changed")
                     .field<&Boss008::ChangedEnergyBulletGroup>("ChangedEnergyBulletGroup")
                     .field<&Boss008::BossRenderer>("BossRenderer")
                     .op<&Boss008::Attack0>("Attack0")
                     .op<&Boss008::Attack1>("Attack1")
                     .op<&Boss008::Attack2>("Attack2")
                     .op<&Boss008::Attack4>("Attack4")
                     .op<&Boss008::Attack5>("Attack5")
                     .op<&Boss008::EnergyBurst>("EnergyBurst")
                     .op<&Boss008::WarningArrow001>("WarningArrow001")
                     .op<&Boss008::WarningArrow002>("WarningArrow002")
                     .op<&Boss008::WarningArrow003>("WarningArrow003")
                     .op<&Boss008::WarningArrow004>("WarningArrow004")
                     .op<&Boss008::Charge>("Charge")
                     .op<&Boss008::HPrecovery>("HPrecovery")
                     .op<&Boss008::isBattlingTrue>("isBattlingTrue")
                     .op<&Boss008::isBattlingFalse>("isBattlingFalse")
                     .op<&Boss008::Change>("Change")
                     .op<&Boss008::DashSound>("DashSound")
                     .op<&Boss008::AttackAnimation>("AttackAnimation")
                     .op<&Boss008::DashAnimation>("DashAnimation")
                     .op<&Boss008::ChargeAnimation>("ChargeAnimation")
                     .op<&Boss008::IdleAnimation>("IdleAnimation")
                     .op<&Boss008::ReleaseAnimation>("ReleaseAnimation")
                     .op<&Boss008::ChangingAnimation>("ChangingAnimation")
                     .op<&Boss008::ReadyAnimation>("ReadyAnimation")
                     .op<&Boss008::Changed_AttackAnimation>("Changed_AttackAnimation")
                     .op<&Boss008::Changed_ChargeAnimation>("Changed_ChargeAnimation")
                     .op<&Boss008::Changed_DashAnimation>("Changed_DashAnimation")
                     .op<&Boss008::Changed_IdleAnimation>("Changed_IdleAnimation")
                     .op<&Boss008::Changed_ReadyAnimation>("Changed_ReadyAnimation");
}  // namespace

}  // namespace game
