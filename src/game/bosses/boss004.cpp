/*
 * Runs a boss whose attacks are switched by flags rather than by a state machine. Registered
 * operations set or clear the flags, update fires the stream and the fan from them while the
 * player is present, and fixedUpdate applies the blizzard's push. Absence clears all three flags
 * at the start of the presence handling, before anything can fire in that frame. Two animators are
 * involved: update alone triggers the path animator, while the body animator also answers to the
 * registered animation operations.
 */
#include "game/bosses/boss004.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/bosses/boss_frame.hpp"

namespace game {

void Boss004::start() {
    BossFrame::findPlayer(*this);
    // Overwrites the registered value, so the boss begins as not having found the player.
    FindPlayer = false;
    BossPathAnimator = BossFrame::ownAnimator(*this, "the path animation");
}

void Boss004::update() {
    BossFrame::healthBar(*this);
    BossFrame::healthText(*this);
    BossFrame::clampHP(*this);
    // A defeat can come while the wind is blowing, so the flag and its effect object are switched
    // off here as well as on absence.
    if (BossFrame::defeat(*this, BossFrame::kTwoMirroredEffects)) BlizzardEnd();
    BossFrame::endHitFlash(*this, BossFrame::kHitFlashSeconds);
    BossFrame::aim(*this);

    // Repeats on every frame of absence, so a flag raised by an operation meanwhile is cleared
    // again at the next update. It reads FindPlayer as it stood before this frame's discover call.
    if (!FindPlayer) {
        // The player is released at once: nothing keeps firing or blowing while it is away.
        isAttack001 = false;
        isAttack002 = false;
        BlizzardEnd();
    }
    switch (BossFrame::discover<&Boss004::Timer>(*this)) {
        // The trigger is set again on every frame with this result, not once per battle. Both
        // attacks are called each time and return at once if their flag is off.
        case BossFrame::Presence::Found:
            BossFrame::trigger(*this, BossPathAnimator, "Battle");
            Attack001();
            Attack002();
            break;
        case BossFrame::Presence::AwayReset:
            BossFrame::trigger(*this, BossPathAnimator, "Idle");
            BossFrame::trigger(*this, BossAnimator, "Idle", "BossAnimator");
            break;
        case BossFrame::Presence::Away:
            break;
    }
}

void Boss004::fixedUpdate() {
    if (FindPlayer) Blizzard();
}

void Boss004::Attack001() {
    if (!isAttack001) return;
    const float dt = world().time().deltaTime;
    Attack001Timer += dt;
    Attack001BulletTimer += dt;
    // At most one bullet leaves per update, and time beyond the limit is dropped by the reset
    // below. With 0.02 s frames the clock reads 0.02, 0.04, 0.06, so every third frame fires.
    if (Attack001BulletTimer <= 0.05f) return;
    BossFrame::playOneShot(*this, WindShoot, 1, "WindShoot");
    engine::Vec3 at;
    engine::Quat aimed;
    // The angle grows by 300 degrees per second, a full turn in 1.2 s. Bullets 0.06 s apart are
    // thus 18 degrees apart, 20 to a turn.
    if (BossFrame::muzzlePose(*this, Muzzle, "stream", at, aimed)) {
        // The stream turns on its own clock, whatever the muzzle's aim.
        EnemyPattern::spawn(*this, BulletObject, at, engine::Quat::fromZ(Attack001Timer * 300), "BulletObject",
                            "stream");
    }
    // Reset even when the muzzle gave no pose, so the sound and any retry keep the normal rhythm.
    Attack001BulletTimer = 0;
}

// Also advances the stream's angle clock: after 2 s of fans alone, the next stream starts 600
// degrees further on, which is 240 past a full turn. The bullet clock carries over too, so if a
// fan is cut off at 0.4 s, the stream fires on its first frame.
void Boss004::Attack002() {
    if (!isAttack002) return;
    const float dt = world().time().deltaTime;
    Attack001Timer += dt;
    Attack001BulletTimer += dt;
    if (Attack001BulletTimer <= 0.65f) return;
    BossFrame::playOneShot(*this, WindShoot, 1, "WindShoot");
    BossFrame::fan(*this, BulletObject, "BulletObject", Muzzle, {1, 1, 1});
    Attack001BulletTimer = 0;
}

void Boss004::Blizzard() {
    // Only at the normal pace: paused or sped up, the wind stands still.
    if (!isBlizzard || world().time().timeScale != 1) return;
    if (engine::GameObject* p = Player.get()) {
        p->transform().translate({kBlizzardPush, 0, 0});
    } else {
        EnemyPattern::fault(*this, "blizzard", "the player object \"Player_root\" does not exist");
    }
}

// These switches touch only the flags. The clocks keep their values, so an attack resumes from
// where they stopped.
void Boss004::Attack001Start() { isAttack001 = true; }
void Boss004::Attack001End() { isAttack001 = false; }
void Boss004::Attack002Start() { isAttack002 = true; }
void Boss004::Attack002End() { isAttack002 = false; }

// The flag is raised before the effect and the muzzle are checked, so the wind blows even if
// either is missing. Each call spawns another light, even when the blizzard is already on.
void Boss004::BlizzardStart() {
    isBlizzard = true;
    if (engine::GameObject* fx = BlizzardEffect.get()) {
        if (!fx->activeSelf()) fx->setActive(true);
    } else {
        EnemyPattern::fault(*this, "BlizzardStart", "the reference \"BlizzardEffect\" is missing");
    }
    engine::Vec3 at;
    engine::Quat aimed;
    if (BossFrame::muzzlePose(*this, Muzzle, "BlizzardStart", at, aimed)) {
        EnemyPattern::spawn(*this, SummonLight, at, transform().rotation(), "SummonLight", "BlizzardStart");
    }
}

// May be called repeatedly: the active check leaves an effect that is already hidden untouched. A
// missing effect reference is reported on each call, which during absence means each frame.
void Boss004::BlizzardEnd() {
    isBlizzard = false;
    if (engine::GameObject* fx = BlizzardEffect.get()) {
        if (fx->activeSelf()) fx->setActive(false);
    } else {
        EnemyPattern::fault(*this, "BlizzardEnd", "the reference \"BlizzardEffect\" is missing");
    }
}

// The offset is added in world axes and is not turned by the muzzle's aim; a muzzle at (100, 5)
// with offset 20 gives (120, 5). Light and creature share that point and the boss's own rotation.
// Without a muzzle pose neither appears.
void Boss004::summon(engine::Vec3 offset, bool mirrored, const char* step) {
    engine::Vec3 at;
    engine::Quat aimed;
    if (!BossFrame::muzzlePose(*this, Muzzle, step, at, aimed)) return;
    at = at + offset;
    const engine::Quat rot = transform().rotation();
    EnemyPattern::spawn(*this, SummonLight, at, rot, "SummonLight", step);
    engine::GameObject* creature = EnemyPattern::spawn(*this, SummonObject, at, rot, "SummonObject", step);
    // Assigns the whole local scale, so a mirrored creature loses any size set in its template.
    if (creature && mirrored) creature->transform().setLocalScale({-1, 1, 1});
}

// At the muzzle, mirrored to face right.
void Boss004::Summon001() { summon({0, 0, 0}, true, "Summon001"); }

// 20 units right of the muzzle whichever way the boss faces, at the template's own scale.
void Boss004::Summon002() { summon({20, 0, 0}, false, "Summon002"); }

// The animation operations reach only the body animator. Idle is the same trigger that update
// sends on an away reset.
void Boss004::RaiseHandAnimation() { BossFrame::trigger(*this, BossAnimator, "RaiseHand", "BossAnimator"); }
void Boss004::CastingAnimation() { BossFrame::trigger(*this, BossAnimator, "Casting", "BossAnimator"); }
void Boss004::IdleAnimation() { BossFrame::trigger(*this, BossAnimator, "Idle", "BossAnimator"); }
void Boss004::DashSound() { BossFrame::playOneShot(*this, Dash, 1, "Dash"); }

void Boss004::onTriggerEnter(engine::Collider2D& other) {
    BossFrame::bulletHit(*this, other, true);
    BossFrame::burstHit(*this, other, true);
}

namespace {
// The attack flags are registered both as fields and through their start and end operations.
// Attack001, Attack002 and Blizzard are not registered themselves, so the operations here can only
// switch them, not fire them directly.
const auto reg = engine::registerComponent<Boss004>("Boss004")
                     .field<&Boss004::Player>("Player")
                     .field<&Boss004::FindPlayer>("FindPlayer")
                     .field<&Boss004::Speed>("Speed")
                     .field<&Boss004::HP>("HP")
                     .field<&Boss004::MaxHP>("MaxHP")
                     .field<&Boss004::BulletDamage>("BulletDamage")
                     .field<&Boss004::FindDistance>("FindDistance")
                     .field<&Boss004::AttackTime>("AttackTime")
                     .field<&Boss004::AttackTime2>("AttackTime2")
                     .field<&Boss004::BulletObject>("BulletObject")
                     .field<&Boss004::SummonObject>("SummonObject")
                     .field<&Boss004::SummonLight>("SummonLight")
                     .field<&Boss004::BlizzardEffect>("BlizzardEffect")
                     .field<&Boss004::Muzzle>("Muzzle")
                     .field<&Boss004::DeathEffect>("DeathEffect")
                     .field<&Boss004::BattleStartTime>("BattleStartTime")
                     .field<&Boss004::BossAnimator>("BossAnimator")
                     .field<&Boss004::WindShoot>("WindShoot")
                     .field<&Boss004::Dash>("Dash")
                     .field<&Boss004::HPText>("HPText")
                     .field<&Boss004::HPBar>("HPBar")
                     .field<&Boss004::BossRenderer>("BossRenderer")
                     .field<&Boss004::isAttack001>("isAttack001")
                     .field<&Boss004::isAttack002>("isAttack002")
                     .field<&Boss004::isBlizzard>("isBlizzard")
                     .op<&Boss004::Attack001Start>("Attack001Start")
                     .op<&Boss004::Attack001End>("Attack001End")
                     .op<&Boss004::Attack002Start>("Attack002Start")
                     .op<&Boss004::Attack002End>("Attack002End")
                     .op<&Boss004::BlizzardStart>("BlizzardStart")
                     .op<&Boss004::BlizzardEnd>("BlizzardEnd")
                     .op<&Boss004::Summon001>("Summon001")
                     .op<&Boss004::Summon002>("Summon002")
                     .op<&Boss004::RaiseHandAnimation>("RaiseHandAnimation")
                     .op<&Boss004::CastingAnimation>("CastingAnimation")
                     .op<&Boss004::IdleAnimation>("IdleAnimation")
                     .op<&Boss004::DashSound>("DashSound");
}  // namespace

}  // namespace game
