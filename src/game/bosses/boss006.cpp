/*
 * Runs the boss's half of a fight shared with a second component. Every update refreshes the
 * health display, settles defeat, passes FindPlayer to the assistant and then lets the discovery
 * step choose between starting a path animation and resetting the fight. The assistant raises
 * Phase from its own update, and the boss answers on its next Found frame by starting its own
 * path. Animation events fire the ring, move the body and switch the stream on and off, while the
 * stream's bullets are timed here in update.
 */
#include "game/bosses/boss006.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/bosses/boss006_assistant.hpp"
#include "game/bosses/boss_frame.hpp"

namespace game {

// FindPlayer and Phase are registered fields and may arrive with a value from outside, so both are
// set to the state before the fight.
void Boss006::start() {
    BossFrame::findPlayer(*this);
    FindPlayer = false;
    BossPathAnimator = BossFrame::ownAnimator(*this, "the path animation");
    CameraObject = BossFrame::findCamera(*this);
    Phase = 0;
}

// Looks the component up anew on each call and reports a fault under the given step name if the
// reference is empty or its object lacks the component. Callers must test the result for null. The
// game:: prefix is needed because the member Boss006Assistant hides the class of the same name.
game::Boss006Assistant* Boss006::assistant(const char* step) const {
    engine::GameObject* go = Boss006Assistant.get();
    game::Boss006Assistant* a = go ? go->getComponent<game::Boss006Assistant>() : nullptr;
    if (!a) EnemyPattern::fault(*this, step, "the reference \"Boss006Assistant\" names no Boss006Assistant");
    return a;
}

void Boss006::update() {
    BossFrame::healthBar(*this);
    BossFrame::healthText(*this);
    BossFrame::clampHP(*this);
    // Both objects go at the end of this frame; the assistant never outlives its boss.
    if (BossFrame::defeat(*this, BossFrame::kTwoMirroredEffects)) {
        if (engine::GameObject* a = Boss006Assistant.get()) world().destroy(a);
    }
    // Defeat does not return from update, so the steps from here on still run in the frame in
    // which the boss falls.
    BossFrame::endHitFlash(*this, BossFrame::kHitFlashSeconds);
    BossFrame::aim(*this);

    game::Boss006Assistant* helper = assistant("discovery");
    // Copied on every update, whether true or false, so the assistant learns that the player has
    // left as well as that the player has come.
    if (helper) helper->FindPlayer = FindPlayer;
    switch (BossFrame::discover<&Boss006::Timer>(*this)) {
        case BossFrame::Presence::Found:
            // Once the delay is over the timer test can hold on every later frame; isBattleStart
            // is what limits the trigger to one per battle.
            if (FindPlayerTimer >= BattleStartTime && !isBattleStart) {
                BossFrame::trigger(*this, Boss006AssistantPath, "Battle", "Boss006AssistantPath");
                isBattleStart = true;
                // Set on the assistant as well, so that its own update does not send "Battle" to
                // its path again after this.
                if (helper) helper->isBattleStart = true;
            }
            // Phase becomes 1 when the assistant falls, which may be long after the battle began,
            // so this start needs a flag of its own.
            if (Phase == 1 && !isPhase2) {
                BossFrame::trigger(*this, BossPathAnimator, "Battle");
                isPhase2 = true;
            }
            break;
        case BossFrame::Presence::AwayReset:
            isBattleStart = false;
            BossFrame::trigger(*this, BossPathAnimator, "Idle");
            BossFrame::trigger(*this, BossAnimator, "Idle", "BossAnimator");
            // Phase and isPhase2 must go back together. With Phase at 0 the boss ignores hits
            // again and the assistant can fall again; with isPhase2 left true the boss's path
            // would not start after that next fall.
            Phase = 0;
            isPhase2 = false;
            // A path animation cut short by "Idle" may not reach its isAttack001End event, so the
            // stream is turned off directly.
            isAttack001 = false;
            break;
        case BossFrame::Presence::Away:
            break;
    }
    // Runs while the player is away too, until the away reset turns it off.
    Attack001();
}

// Called on every update, but both timers advance only while the stream is on.
void Boss006::Attack001() {
    if (!isAttack001) return;
    const float dt = world().time().deltaTime;
    Attack001Timer += dt;
    Attack001BulletTimer += dt;
    // At most one bullet leaves per frame. At 60 frames a second three frames give 0.05 and the
    // fourth gives about 0.067, which fires: some 15 bullets a second, each turned 20 degrees
    // further than the last (0.067 s at 300 degrees a second).
    if (Attack001BulletTimer <= 0.06f) return;
    BossFrame::playOneShot(*this, WindShoot, 1, "WindShoot");
    engine::Vec3 at;
    engine::Quat aimed;
    if (BossFrame::muzzlePose(*this, Muzzle, "stream", at, aimed)) {
        // The stream turns on its own clock, whatever the muzzle's aim.
        EnemyPattern::spawn(*this, BulletObject, at, engine::Quat::fromZ(Attack001Timer * 300), "BulletObject",
                            "stream");
    }
    // Cleared even when no muzzle pose was found, so the sound and the failed attempt come at the
    // bullet rate and not on every frame. The time beyond 0.06 is dropped, not carried over.
    Attack001BulletTimer = 0;
}

// Each angle is applied on top of the aim, so the first bullet follows the aim and the whole ring
// turns with it: with an aim of 45 degrees the bullets point to 45, 75, 105 and so on up to 375,
// which is 15.
void Boss006::Attack002() {
    static constexpr float kRingDegrees[] = {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    BossFrame::playOneShot(*this, WindShoot, 1, "WindShoot");
    engine::Vec3 at;
    engine::Quat aimed;
    if (!BossFrame::muzzlePose(*this, Muzzle, "ring", at, aimed)) return;
    for (float degrees : kRingDegrees) {
        // Ends the ring at the first failed spawn, so a template that cannot be spawned is tried
        // once and not twelve times.
        if (!EnemyPattern::spawn(*this, BulletObject, at, aimed * engine::Quat::fromZ(degrees), "BulletObject", "ring")) {
            return;
        }
    }
}

// Only raises the flag; update fires the bullets. As the angle clock keeps its value, a new stream
// goes on from the angle where the last one stopped.
void Boss006::isAttack001Start() { isAttack001 = true; }
void Boss006::isAttack001End() { isAttack001 = false; }
void Boss006::CameraShake() { BossFrame::shakeCamera(*this, CameraObject, "CameraShake"); }
void Boss006::ChargeAnimation() { BossFrame::trigger(*this, BossAnimator, "Charge", "BossAnimator"); }
void Boss006::AttackAnimation() { BossFrame::trigger(*this, BossAnimator, "Attack", "BossAnimator"); }
void Boss006::IdleAnimation() { BossFrame::trigger(*this, BossAnimator, "Idle", "BossAnimator"); }

void Boss006::onTriggerEnter(engine::Collider2D& other) {
    // While the assistant fights, the boss ignores every hit.
    BossFrame::bulletHit(*this, other, Phase > 0);
    // Both handlers need the same condition. A hit let through in phase 0 would lower HP before
    // the assistant's share is taken off, and that hit would then count on top of the share.
    BossFrame::burstHit(*this, other, Phase > 0);
}

namespace {
// The strings are the names by which fields and events are looked up, so renaming a member must
// not change them. Attack001 is left out because update calls it; its events are isAttack001Start
// and isAttack001End.
const auto reg = engine::registerComponent<Boss006>("Boss006")
                     .field<&Boss006::Player>("Player")
                     .field<&Boss006::FindPlayer>("FindPlayer")
                     .field<&Boss006::Speed>("Speed")
                     .field<&Boss006::HP>("HP")
                     .field<&Boss006::MaxHP>("MaxHP")
                     .field<&Boss006::BulletDamage>("BulletDamage")
                     .field<&Boss006::FindDistance>("FindDistance")
                     .field<&Boss006::BulletObject>("BulletObject")
                     .field<&Boss006::BulletObject2>("BulletObject2")
                     .field<&Boss006::Muzzle>("Muzzle")
                     .field<&Boss006::DeathEffect>("DeathEffect")
                     .field<&Boss006::BattleStartTime>("BattleStartTime")
                     .field<&Boss006::BossAnimator>("BossAnimator")
                     .field<&Boss006::WindShoot>("WindShoot")
                     .field<&Boss006::Boss006Assistant>("Boss006Assistant")
                     .field<&Boss006::Boss006AssistantPath>("Boss006AssistantPath")
                     .field<&Boss006::Boss006AssistantAnimator>("Boss006AssistantAnimator")
                     .field<&Boss006::HPText>("HPText")
                     .field<&Boss006::HPBar>("HPBar")
                     .field<&Boss006::BossRenderer>("BossRenderer")
                     .field<&Boss006::FindPlayerTimer>("FindPlayerTimer")
                     .field<&Boss006::isBattleStart>("isBattleStart")
                     .field<&Boss006::Phase>("Phase")
                     .field<&Boss006::isPhase2>("isPhase2")
                     .field<&Boss006::isAttack001>("isAttack001")
                     .field<&Boss006::Attack001Timer>("Attack001Timer")
                     .field<&Boss006::Attack001BulletTimer>("Attack001BulletTimer")
                     .op<&Boss006::isAttack001Start>("isAttack001Start")
                     .op<&Boss006::isAttack001End>("isAttack001End")
                     .op<&Boss006::Attack002>("Attack002")
                     .op<&Boss006::CameraShake>("CameraShake")
                     .op<&Boss006::ChargeAnimation>("ChargeAnimation")
                     .op<&Boss006::AttackAnimation>("AttackAnimation")
                     .op<&Boss006::IdleAnimation>("IdleAnimation");
}  // namespace

}  // namespace game
