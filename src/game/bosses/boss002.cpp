/*
 * Drives a boss whose attacks are timed by animation, not by code. update() runs the shared frame
 * steps and turns the player's coming and going into the "Battle" and "Idle" triggers of the path
 * animator. The attack, body animation and sound methods are not called from update(); they are
 * registered by name for the animation's events. So the pace of the fight is changed in the
 * animation, while what each attack fires is set here.
 */
#include "game/bosses/boss002.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/bosses/boss_frame.hpp"

namespace game {

void Boss002::start() {
    BossFrame::findPlayer(*this);
    FindPlayer = false;
    // The path animator is not a registered field, so this look-up is its source; Boss002Animator,
    // the body's, comes from the scene instead.
    Boss002PathAnimator = BossFrame::ownAnimator(*this, "the path animation");
}

void Boss002::update() {
    BossFrame::healthBar(*this);
    BossFrame::healthText(*this);
    BossFrame::clampHP(*this);
    // Handled before aiming and discovery, where Boss001 leaves it to the end. Its outcome is not
    // checked, so the steps below still run in the same frame.
    BossFrame::defeat(*this, BossFrame::kTwoMirroredEffects);
    BossFrame::endHitFlash(*this, BossFrame::kHitFlashSeconds);
    BossFrame::aim(*this);
    // Timer counts the time away here; in Boss001 a field of that name times the ball shots.
    switch (BossFrame::discover<&Boss002::Timer>(*this)) {
        case BossFrame::Presence::Found:
            // Found is the answer for as long as the player is present, not just on arrival, so
            // the trigger is sent repeatedly.
            BossFrame::trigger(*this, Boss002PathAnimator, "Battle");
            break;
        case BossFrame::Presence::AwayReset:
            BossFrame::trigger(*this, Boss002PathAnimator, "Idle");
            break;
        case BossFrame::Presence::Away:
            break;
    }
}

// The numbers cross over: Attack1 fires BulletObject2 and Attack2 fires BulletObject.
void Boss002::Attack1() {
    BossFrame::playOneShot(*this, WindShoot, 1, "WindShoot");
    BossFrame::fan(*this, BulletObject2, "BulletObject2", Muzzle, {2, 2, 1});
}

void Boss002::Attack2() {
    // World offsets from the muzzle, not turned with it.
    static const engine::Vec3 kVolleyOffsets[] = {{2, 2.5f, 0}, {2, 1.5f, 0}, {2, 0.5f, 0}};
    BossFrame::playOneShot(*this, WindShoot, 1, "WindShoot");
    // One shot for each offset: with the muzzle at (10, 4) they start at (12, 6.5), (12, 5.5) and
    // (12, 4.5), a column with gaps of 1.
    BossFrame::volley(*this, BulletObject, "BulletObject", Muzzle, {2, 2, 1}, kVolleyOffsets);
}

// Goes to the body's animator, so the path animation that called it is not sent a trigger.
void Boss002::AttackAnimation() { BossFrame::trigger(*this, Boss002Animator, "Attack", "Boss002Animator"); }

void Boss002::DashAnimation() { BossFrame::trigger(*this, Boss002Animator, "Dash", "Boss002Animator"); }

void Boss002::DashSound() { BossFrame::playOneShot(*this, Dash, 1, "Dash"); }

// Clamping HP and handling defeat are left to update(), so a hit is settled there and not in this
// call.
void Boss002::onTriggerEnter(engine::Collider2D& other) {
    BossFrame::bulletHit(*this, other, true);
    BossFrame::burstHit(*this, other, true);
}

namespace {
// The operation names are what the animation events call, so renaming one here means changing the
// animations too.
const auto reg = engine::registerComponent<Boss002>("Boss002")
                     .field<&Boss002::Player>("Player")
                     .field<&Boss002::FindPlayer>("FindPlayer")
                     .field<&Boss002::Speed>("Speed")
                     .field<&Boss002::HP>("HP")
                     .field<&Boss002::MaxHP>("MaxHP")
                     .field<&Boss002::BulletDamage>("BulletDamage")
                     .field<&Boss002::FindDistance>("FindDistance")
                     .field<&Boss002::AttackTime>("AttackTime")
                     .field<&Boss002::AttackTime2>("AttackTime2")
                     .field<&Boss002::BulletObject>("BulletObject")
                     .field<&Boss002::BulletObject2>("BulletObject2")
                     .field<&Boss002::Muzzle>("Muzzle")
                     .field<&Boss002::DeathEffect>("DeathEffect")
                     .field<&Boss002::BattleStartTime>("BattleStartTime")
                     .field<&Boss002::Boss002Animator>("Boss002Animator")
                     .field<&Boss002::WindShoot>("WindShoot")
                     .field<&Boss002::Dash>("Dash")
                     .field<&Boss002::HPText>("HPText")
                     .field<&Boss002::HPBar>("HPBar")
                     .field<&Boss002::BossRenderer>("BossRenderer")
                     .op<&Boss002::Attack1>("Attack1")
                     .op<&Boss002::Attack2>("Attack2")
                     .op<&Boss002::AttackAnimation>("AttackAnimation")
                     .op<&Boss002::DashAnimation>("DashAnimation")
                     .op<&Boss002::DashSound>("DashSound");
}  // namespace

}  // namespace game
