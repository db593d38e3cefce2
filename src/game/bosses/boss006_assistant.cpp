/*
 * Runs the assistant's side of the fight, tied to the boss in both directions: the boss writes
 * FindPlayer and isBattleStart here, and the fall handled in update writes Phase and HP there.
 * Since HP is refilled at the fall, it cannot show that the assistant is down; the boss's Phase
 * records that until the away reset. The discovery step then starts the path or puts the assistant
 * back, whichever the player's presence calls for.
 */
#include "game/bosses/boss006_assistant.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/bosses/boss006.hpp"
#include "game/bosses/boss_frame.hpp"

namespace game {

// FindPlayer is cleared so that the assistant begins without a player and waits for the boss to
// report one.
void Boss006Assistant::start() {
    BossFrame::findPlayer(*this);
    FindPlayer = false;
    BossPathAnimator = BossFrame::ownAnimator(*this, "the path animation");
}

// The counterpart of Boss006::assistant: a fresh lookup that reports a fault and returns null when
// the reference does not lead to a boss. The member Boss006 hides the class name here, hence
// game::Boss006.
game::Boss006* Boss006Assistant::boss(const char* step) const {
    engine::GameObject* go = Boss006.get();
    game::Boss006* b = go ? go->getComponent<game::Boss006>() : nullptr;
    if (!b) EnemyPattern::fault(*this, step, "the reference \"Boss006\" names no Boss006");
    return b;
}

void Boss006Assistant::update() {
    BossFrame::clampHP(*this);
    // If the boss cannot be found, HP stays at or below 0 and the fall is tried again on the next
    // update.
    if (HP <= 0) {
        game::Boss006* b = boss("fall");
        // Once per battle: the boss's phase returns to 0 only by its away reset.
        if (b && b->Phase == 0) {
            // The path animator plays the fall while the body is sent to "Idle", so a charge in
            // progress does not go on over it.
            BossFrame::trigger(*this, BossPathAnimator, "Dead");
            BossFrame::trigger(*this, BossAnimator, "Idle", "BossAnimator");
            // Under the test above this always goes from 0 to 1. It opens the boss to hits and
            // lets its update start its own path.
            b->Phase += 1;
            // The boss takes no hits in phase 0, so this leaves it with its own share of the bar:
            // a boss at 500 with an assistant of MaxHP 200 goes on with 300.
            b->HP -= MaxHP;
            BossFrame::showObject(*this, AssistantArea, false, "AssistantArea");
            HP = MaxHP;
        }
    }
    BossFrame::endHitFlash(*this, BossFrame::kHitFlashSeconds);
    switch (BossFrame::discover<&Boss006Assistant::Timer>(*this)) {
        case BossFrame::Presence::Found:
            // The boss sets isBattleStart when it starts this path; if it has done so already,
            // nothing is sent here.
            if (FindPlayerTimer >= BattleStartTime && !isBattleStart) {
                BossFrame::trigger(*this, BossPathAnimator, "Battle");
                isBattleStart = true;
            }
            break;
        case BossFrame::Presence::AwayReset:
            isBattleStart = false;
            BossFrame::trigger(*this, BossPathAnimator, "Idle");
            BossFrame::trigger(*this, BossAnimator, "Idle", "BossAnimator");
            // Undoes the hiding done at the fall. Phase is not touched, because the boss's own
            // away reset returns it to 0, and only then can the assistant fall again.
            BossFrame::showObject(*this, AssistantArea, true, "AssistantArea");
            break;
        case BossFrame::Presence::Away:
            break;
    }
}

// A second event name for the same charge, so it goes through the same HP test.
void Boss006Assistant::Attack001() { ChargeAnimation(); }

// Holds back charge events that arrive while HP is at or below 0. After the refill at the fall the
// test passes again.
void Boss006Assistant::ChargeAnimation() {
    if (HP > 0) BossFrame::trigger(*this, BossAnimator, "Charge", "BossAnimator");
}

void Boss006Assistant::Charge2Animation() {
    if (HP > 0) BossFrame::trigger(*this, BossAnimator, "Charge2", "BossAnimator");
}

// Has no HP test, unlike the charges, so the body can be brought to rest at any HP.
void Boss006Assistant::IdleAnimation() { BossFrame::trigger(*this, BossAnimator, "Idle", "BossAnimator"); }

// Passes true where the boss passes Phase > 0: hits are not shut out by phase, and after the fall
// it is the Phase test in update that keeps them from costing the boss a second share.
void Boss006Assistant::onTriggerEnter(engine::Collider2D& other) {
    BossFrame::bulletHit(*this, other, true);
    BossFrame::burstHit(*this, other, true);
}

namespace {
// BossPathAnimator is not registered because start takes it from the assistant's own object. The
// event names must match those used in the animations.
const auto reg = engine::registerComponent<Boss006Assistant>("Boss006Assistant")
                     .field<&Boss006Assistant::Player>("Player")
                     .field<&Boss006Assistant::FindPlayer>("FindPlayer")
                     .field<&Boss006Assistant::HP>("HP")
                     .field<&Boss006Assistant::MaxHP>("MaxHP")
                     .field<&Boss006Assistant::BulletDamage>("BulletDamage")
                     .field<&Boss006Assistant::FindDistance>("FindDistance")
                     .field<&Boss006Assistant::AttackTime>("AttackTime")
                     .field<&Boss006Assistant::AttackTime2>("AttackTime2")
                     .field<&Boss006Assistant::BulletObject>("BulletObject")
                     .field<&Boss006Assistant::BulletObject2>("BulletObject2")
                     .field<&Boss006Assistant::Muzzle>("Muzzle")
                     .field<&Boss006Assistant::DeathEffect>("DeathEffect")
                     .field<&Boss006Assistant::FireShoot>("FireShoot")
                     .field<&Boss006Assistant::Dash>("Dash")
                     .field<&Boss006Assistant::HitGround>("HitGround")
                     .field<&Boss006Assistant::RockRaiseTransform>("RockRaiseTransform")
                     .field<&Boss006Assistant::BattleStartTime>("BattleStartTime")
                     .field<&Boss006Assistant::BossAnimator>("BossAnimator")
                     .field<&Boss006Assistant::BossRenderer>("BossRenderer")
                     .field<&Boss006Assistant::FindPlayerTimer>("FindPlayerTimer")
                     .field<&Boss006Assistant::isBattleStart>("isBattleStart")
                     .field<&Boss006Assistant::Boss006>("Boss006")
                     .field<&Boss006Assistant::AssistantArea>("AssistantArea")
                     .op<&Boss006Assistant::Attack001>("Attack001")
                     .op<&Boss006Assistant::ChargeAnimation>("ChargeAnimation")
                     .op<&Boss006Assistant::Charge2Animation>("Charge2Animation")
                     .op<&Boss006Assistant::IdleAnimation>("IdleAnimation");
}  // namespace

}  // namespace game
