/*
 * Runs a boss fight as a timed state machine. Each update advances the presence clock, turns the
 * boss toward the player, runs the handler for BossState and then does the shared BossFrame steps.
 * Handlers move on through enterState, which zeroes the three clocks they share, while the step
 * flags and AttackCounter are cleared by the handler that used them. start must come first,
 * because it stores the body, the camera and the home position that the moves and the reset rely
 * on.
 */
#include "game/bosses/boss003.hpp"

#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/bosses/boss_frame.hpp"
#include "game/stage/camera_controller.hpp"

namespace game {

void Boss003::start() {
    BossFrame::findPlayer(*this);
    OriginalPosition = transform().position();
    body = gameObject().getComponent<engine::Rigidbody2D>();
    if (!body) EnemyPattern::fault(*this, "creation", "the boss object has no Rigidbody2D");
    MainCameraObject = BossFrame::findCamera(*this);
}

void Boss003::update() {
    if (FindPlayer) {
        BossStateTimer += world().time().deltaTime;
        engine::Vec3 p;
        // A player level with the boss counts as on its left: it keeps facing left.
        if (EnemyPattern::playerPosition(*this, Player, "facing", p)) {
            transform().setLocalScale(p.x <= transform().position().x ? engine::Vec3{1, 1, 1} : engine::Vec3{-1, 1, 1});
        }
    }

    // Handlers run even while FindPlayer is false; only BossStateTimer stands still then. A value
    // outside 0 to 3 gives no moves, but the shared steps below still run.
    switch (BossState) {
        case 0: Wait(); break;
        case 1: JumpSlam(); break;
        case 2: HopsAndShots(); break;
        case 3: FanBarrage(); break;
        default: break;
    }

    BossFrame::healthBar(*this);
    BossFrame::healthText(*this);
    BossFrame::clampHP(*this);
    BossFrame::endHitFlash(*this, BossFrame::kHitFlashSeconds);
    BossFrame::aim(*this);
    // This comes after the state handler, so a reset overrides whatever position or state the
    // handler set in the same frame.
    if (BossFrame::discover<&Boss003::Timer, BossFrame::kRestartAwayTimer>(*this) == BossFrame::Presence::AwayReset) {
        ResetBossState();
    }
    BossFrame::defeat(*this, BossFrame::kTwoMirroredEffects);
}

// Leaves AttackCounter and the step flags alone, so a handler must clear its own before calling
// this. A flag left set would make the next slam skip that step.
void Boss003::enterState(std::int32_t state) {
    Timer2 = 0;
    Timer3 = 0;
    BossStateTimer = 0;
    BossState = state;
}

// Replaces both velocity components, so a purely vertical hop also cancels sideways motion. The
// step text names the move in the fault.
void Boss003::setVelocity(engine::Vec2 v, const char* step) {
    if (engine::Rigidbody2D* rb = body.get()) {
        rb->setVelocity(v);
    } else {
        EnemyPattern::fault(*this, step, "the boss object has no Rigidbody2D");
    }
}

void Boss003::Wait() {
    if (BossStateTimer >= 3.5f) enterState(1);
}

void Boss003::JumpSlam() {
    Timer2 += world().time().deltaTime;
    engine::Transform& t = transform();
    if (!JumpHigh) BossFrame::trigger(*this, Boss003Animator, "Jump", "Boss003Animator");
    if (Timer2 >= 0.2f && !JumpHigh) {
        BossFrame::playOneShot(*this, JumpExposion, 1, "JumpExposion");
        EnemyPattern::spawn(*this, LandingEffect, t.position() + engine::Vec3{0, -1, 0}, t.rotation(), "LandingEffect",
                            "jump");
        setVelocity({0, 100}, "jump");
        JumpHigh = true;
    }
    if (Timer2 >= 0.7f && !Step2) {
        engine::Vec3 p;
        // The move must precede the arrow, which takes its x from the boss. With the player at
        // (170, 2) the boss goes to (170, 22) and the arrow to (170, 10.75). Without a player
        // position the boss stays put and the arrow marks its own column.
        if (EnemyPattern::playerPosition(*this, Player, "jump slam", p)) t.setPosition(p + engine::Vec3{0, 20, 0});
        EnemyPattern::spawn(*this, WarningArrowObject, {t.position().x, kWarningArrowY, 0}, t.rotation(),
                            "WarningArrowObject", "jump slam");
        Step2 = true;
    }
    if (Timer2 >= 1.2f && !Step3) {
        setVelocity({0, -150}, "dive");
        Step3 = true;
    }
    if (Timer2 >= 1.4f && !Step4) {
        BossFrame::playOneShot(*this, LandingExposion, 1, "LandingExposion");
        const engine::Vec3 at = t.position() + engine::Vec3{0, -1, 0};
        if (engine::GameObject* fx = EnemyPattern::spawn(*this, LandingEffect, at, t.rotation(), "LandingEffect", "landing")) {
            fx->transform().setLocalScale({2, 2, 1});
        }
        if (engine::GameObject* blast =
                EnemyPattern::spawn(*this, ExplosionObject, at, t.rotation(), "ExplosionObject", "landing")) {
            blast->transform().setLocalScale({5, 5, 1});
        }
        BossFrame::shakeCamera(*this, MainCameraObject, "landing");
        Step4 = true;
    }
    // The exit uses the presence clock, not Timer2: with FindPlayer false the steps still finish,
    // but the boss stays in this state until the clock runs again or a reset comes.
    if (BossStateTimer >= 1.7f) {
        JumpHigh = Step2 = Step3 = Step4 = false;
        enterState(2);
    }
}

void Boss003::HopsAndShots() {
    const float dt = world().time().deltaTime;
    Timer2 += dt;
    Timer3 += dt;
    if (Timer2 >= 1.2f) {
        BossFrame::trigger(*this, Boss003Animator, "Attack", "Boss003Animator");
        engine::Vec3 p;
        const float x = transform().position().x;
        float vx = 0;
        // If no player position is available, vx stays 0 and the hop goes straight up. With the
        // boss at 165 and the player at 170 it hops left at 5; at 158 the limit makes it 0.
        if (EnemyPattern::playerPosition(*this, Player, "hop", p)) {
            // Away from the player, but never out past the hop limits.
            if (p.x >= x) vx = x >= kHopLeftFromX ? -5.0f : 0.0f;
            else vx = x <= kHopRightUpToX ? 5.0f : 0.0f;
        }
        if (vx != 0) engine::logDebug(engine::formatGeneral(x));
        setVelocity({vx, 20}, "hop");
        // Starting below zero stretches later gaps to 1.2 + 0.3 = 1.5 s, while the first hop comes
        // after 1.2 s. Hops therefore land 0.3 s ahead of the shots.
        Timer2 = -0.3f;
    }
    if (Timer3 >= 1.5f) {
        BossFrame::playOneShot(*this, FireShoot, 0.5f, "FireShoot");
        Attack1();
        Timer3 = 0;
        AttackCounter += 1;
    }
    // Six shots 1.5 s apart make this state last about 9 s. The counter must be back at 0 here,
    // because FanBarrage counts its fans with it.
    if (AttackCounter >= 6) {
        AttackCounter = 0;
        enterState(3);
    }
}

void Boss003::FanBarrage() {
    // Both clocks are held for the first half second, so the first fan comes at about 1.15 s and
    // the first small hop at about 1 s.
    if (BossStateTimer >= 0.5f) {
        const float dt = world().time().deltaTime;
        Timer2 += dt;
        Timer3 += dt;
    }
    // Counts 0 to 9 allow ten fans, the last at about 0.5 + 10 * 0.65 = 7 s. The counter then
    // stays at 10, which also stops the hops and leaves about 2 s of rest before the exit at 9 s.
    if (Timer2 >= 0.65f && AttackCounter <= 9) {
        BossFrame::trigger(*this, Boss003Animator, "Attack", "Boss003Animator");
        Attack2();
        BossFrame::playOneShot(*this, FireShoot, 0.5f, "FireShoot");
        Timer2 = 0;
        AttackCounter += 1;
    }
    if (Timer3 >= 0.5f && AttackCounter <= 9) {
        setVelocity({0, 15}, "small hop");
        Timer3 = -0.5f;
    }
    if (BossStateTimer >= 9) {
        AttackCounter = 0;
        enterState(1);
    }
}

// Each angle is applied on top of the muzzle's aim, so the middle bullet flies along it. Without a
// muzzle pose nothing is spawned, yet HopsAndShots still counts the shot.
void Boss003::Attack1() {
    static constexpr float kTripleDegrees[] = {-45, 0, 45};
    engine::Vec3 at;
    engine::Quat aimed;
    if (!BossFrame::muzzlePose(*this, Muzzle, "triple shot", at, aimed)) return;
    for (float degrees : kTripleDegrees) {
        EnemyPattern::spawn(*this, BulletObject, at, aimed * engine::Quat::fromZ(degrees), "BulletObject",
                            "triple shot");
    }
}

void Boss003::Attack2() { BossFrame::fan(*this, BulletObject2, "BulletObject2", Muzzle, {1, 1, 1}); }

// Clears more than enterState does: a slam cut off midway must start again at its first step, and
// a half-used AttackCounter would shorten the next round of hops or fans.
void Boss003::ResetBossState() {
    transform().setPosition(OriginalPosition);
    BossState = 0;
    BossStateTimer = 0;
    Timer = 0;
    Timer2 = 0;
    Timer3 = 0;
    FindPlayerTimer = 0;
    JumpHigh = Step2 = Step3 = Step4 = false;
    AttackCounter = 0;
}

void Boss003::AttackAnimation() { BossFrame::trigger(*this, Boss003Animator, "Attack", "Boss003Animator"); }

void Boss003::DashAnimation() { BossFrame::trigger(*this, Boss003Animator, "Dash", "Boss003Animator"); }

// Moves one frame's worth per call: Speed 6 at 0.02 s gives 0.12 units. Both tests use the x read
// beforehand, so the first move cannot set off the second.
void Boss003::MoveToPlayer() {
    engine::Vec3 p;
    if (!EnemyPattern::playerPosition(*this, Player, "MoveToPlayer", p)) return;
    const float step = Speed * world().time().deltaTime;
    const float x = transform().position().x;
    if (x < p.x) transform().translate({step, 0, 0});
    if (x > p.x) transform().translate({-step, 0, 0});
}

void Boss003::onTriggerEnter(engine::Collider2D& other) {
    BossFrame::bulletHit(*this, other, true);
    BossFrame::burstHit(*this, other, true);
}

namespace {
// The strings are registered separately from the C++ identifiers, so renaming a member does not
// rename its entry. The timers of the moves and the step flags are not registered.
const auto reg = engine::registerComponent<Boss003>("Boss003")
                     .field<&Boss003::BossState>("BossState")
                     .field<&Boss003::BossStateTimer>("BossStateTimer")
                     .field<&Boss003::Player>("Player")
                     .field<&Boss003::FindPlayer>("FindPlayer")
                     .field<&Boss003::Speed>("Speed")
                     .field<&Boss003::HP>("HP")
                     .field<&Boss003::MaxHP>("MaxHP")
                     .field<&Boss003::BulletDamage>("BulletDamage")
                     .field<&Boss003::FindDistance>("FindDistance")
                     .field<&Boss003::AttackTime>("AttackTime")
                     .field<&Boss003::AttackTime2>("AttackTime2")
                     .field<&Boss003::BulletObject>("BulletObject")
                     .field<&Boss003::BulletObject2>("BulletObject2")
                     .field<&Boss003::Muzzle>("Muzzle")
                     .field<&Boss003::DeathEffect>("DeathEffect")
                     .field<&Boss003::BattleStartTime>("BattleStartTime")
                     .field<&Boss003::Boss003Animator>("Boss003Animator")
                     .field<&Boss003::ExplosionObject>("ExplosionObject")
                     .field<&Boss003::WarningArrowObject>("WarningArrowObject")
                     .field<&Boss003::LandingEffect>("LandingEffect")
                     .field<&Boss003::FireShoot>("FireShoot")
                     .field<&Boss003::JumpExposion>("JumpExposion")
                     .field<&Boss003::LandingExposion>("LandingExposion")
                     .field<&Boss003::HPText>("HPText")
                     .field<&Boss003::HPBar>("HPBar")
                     .field<&Boss003::BossRenderer>("BossRenderer")
                     .op<&Boss003::AttackAnimation>("AttackAnimation")
                     .op<&Boss003::DashAnimation>("DashAnimation")
                     .op<&Boss003::MoveToPlayer>("MoveToPlayer");
}  // namespace

}  // namespace game
