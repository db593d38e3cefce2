/*
 * Runs a turret that fires two kinds of shot on independent timers while the player is present.
 * Each update() refreshes the health display, aims, lets BossFrame::discover() decide whether the
 * player is there, advances or clears the timers by its answer, fires what is due and settles the
 * defeat last. The shared steps work on this object's own fields, the private ones too, through
 * the friend BossFrame. Hits arrive separately, through onTriggerEnter().
 */
#include "game/bosses/boss001.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/bosses/boss_frame.hpp"

namespace game {

void Boss001::start() {
    BossFrame::findPlayer(*this);
    // FindPlayer is a registered field, so a value set in the scene is dropped here and each fight
    // begins undiscovered.
    FindPlayer = false;
}

void Boss001::update() {
    BossFrame::healthBar(*this);
    BossFrame::healthText(*this);
    BossFrame::clampHP(*this);
    BossFrame::endHitFlash(*this, BossFrame::kLongHitFlashSeconds);
    BossFrame::aim(*this);

    const float dt = world().time().deltaTime;
    // The attack timers run with discovery from its first moment, delay included, and stand
    // still while the player is away, until the away reset zeroes them.
    switch (BossFrame::discover<&Boss001::ResetTimer>(*this)) {
        case BossFrame::Presence::Found:
            Timer += dt;
            Timer2 += dt;
            break;
        case BossFrame::Presence::AwayReset:
            Timer = 0;
            Timer2 = 0;
            break;
        case BossFrame::Presence::Away:
            break;
    }

    // The timers also run during the opening delay, so a shot may be overdue when it ends: with
    // AttackTime 2 and BattleStartTime 3, the first ball leaves on the first armed frame and the
    // next about 2 seconds later. Both shots can fall in one frame.
    const bool armed = FindPlayer && FindPlayerTimer >= BattleStartTime;
    if (Timer >= AttackTime && armed) {
        BallShot();
        // Set to zero rather than reduced by AttackTime, so time past the mark is not carried
        // over. It is cleared even if BallShot() found no muzzle, and the next try waits a full
        // period.
        Timer = 0;
    }
    if (Timer2 >= AttackTime2 && armed) {
        LaserShot();
        Timer2 = 0;
    }

    // Last in the frame, so a shot that is due still leaves before the defeat is handled.
    BossFrame::defeat(*this, BossFrame::kOneEffect);
}

// The sound comes before the muzzle check, so it is asked for even when no ball can be spawned.
// The aimed rotation is fetched only because muzzlePose() returns both.
void Boss001::BallShot() {
    BossFrame::playOneShot(*this, BallShoot, 0.8f, "BallShoot");
    engine::Vec3 at;
    engine::Quat aimed;
    if (!BossFrame::muzzlePose(*this, Muzzle, "ball shot", at, aimed)) return;
    // Dropped below the muzzle with the turret's own rotation, whatever the aim.
    at.y -= 2;
    EnemyPattern::spawn(*this, BulletObject, at, transform().rotation(), "BulletObject", "ball shot");
}

// Unlike the ball, the laser starts at the muzzle itself and takes the aimed rotation.
void Boss001::LaserShot() {
    BossFrame::playOneShot(*this, LaserShoot, 0.8f, "LaserShoot");
    engine::Vec3 at;
    engine::Quat aimed;
    if (!BossFrame::muzzlePose(*this, Muzzle, "laser shot", at, aimed)) return;
    EnemyPattern::spawn(*this, BulletObject2, at, aimed, "BulletObject2", "laser shot");
}

// Each collider is offered to both checks, in this order.
void Boss001::onTriggerEnter(engine::Collider2D& other) {
    BossFrame::bulletHit(*this, other, true);
    BossFrame::burstHit(*this, other, true);
}

namespace {
const auto reg = engine::registerComponent<Boss001>("Boss001")
                     .field<&Boss001::Dialog>("Dialog")
                     .field<&Boss001::Player>("Player")
                     .field<&Boss001::FindPlayer>("FindPlayer")
                     .field<&Boss001::Speed>("Speed")
                     .field<&Boss001::HP>("HP")
                     .field<&Boss001::MaxHP>("MaxHP")
                     .field<&Boss001::BulletDamage>("BulletDamage")
                     .field<&Boss001::FindDistance>("FindDistance")
                     .field<&Boss001::AttackTime>("AttackTime")
                     .field<&Boss001::AttackTime2>("AttackTime2")
                     .field<&Boss001::BulletObject>("BulletObject")
                     .field<&Boss001::BulletObject2>("BulletObject2")
                     .field<&Boss001::Muzzle>("Muzzle")
                     .field<&Boss001::DeathEffect>("DeathEffect")
                     .field<&Boss001::BattleStartTime>("BattleStartTime")
                     .field<&Boss001::LaserShoot>("LaserShoot")
                     .field<&Boss001::BallShoot>("BallShoot")
                     .field<&Boss001::HPText>("HPText")
                     .field<&Boss001::HPBar>("HPBar")
                     .field<&Boss001::BossRenderer>("BossRenderer")
                     .field<&Boss001::ChargeEffect>("ChargeEffect");
}  // namespace

}  // namespace game
