// What contact does to the player (hits, traps, water, the goal), death, the fail window and
// the respawn at the last checkpoint.
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/player/damage_value.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"
#include "game/player/transform_state.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/state/game_manager.hpp"

namespace game {
namespace {
// Death sounds play a little below full volume; the hurt sound in Hit plays at 1.
constexpr float kDeathVolume = 0.8f;
}  // namespace

// Sorts a new contact by the other collider's tag. Water and traps kill at once without going
// through Hit, so invincibility does not help against them, while bullets carry their own damage.
void PlayerController::onTriggerEnter(engine::Collider2D& other) {
    const char* step = "PlayerController.onTriggerEnter";
    const std::string& tag = other.tag();
    if (tag == "Water") {
        // Leaving before the cause is written keeps the reason of the first death.
        if (isDead) return;
        lastDeathCause = DeathCause::Water;
        // Tells PlayerDie which template to spawn, so it must be set before that call.
        isFallIntoWater = true;
        hurtRedFlash(step);
        HP = 0;
        PlayerDie();
    } else if (tag == "Trap") {
        if (isDead) return;
        lastDeathCause = DeathCause::Trap;
        playSound(PlayerDieSound, kDeathVolume, step);
        hurtRedFlash(step);
        shakeStageCamera(*this, step);
        HP = 0;
        PlayerDie();
    } else if (tag == "EnemyBullet") {
        if (isInvincible || isClear) return;
        const DamageValue* d = damageOf(other.gameObject());
        if (!d) return reportSceneFault(*this, step, "the \"EnemyBullet\" \"" + other.gameObject().path() + "\" has no DamageValue");
        Hit(d->AttackDamageValue);
    } else if (tag == "StageClearPoint") {
        // The goal counts once: StageIsClear blocks later contacts, and a dead player cannot reach
        // it.
        if (isDead || StageIsClear) return;
        StageClear();
        StageIsClear = true;
    }
}

// Acts on continued contact, so standing in an enemy hurts again as soon as invincibility ends,
// without leaving and touching it anew.
void PlayerController::onTriggerStay(engine::Collider2D& other) {
    const std::string& tag = other.tag();
    if (tag != "Enemy" && tag != "Mirror") return;
    if (isInvincible || isClear) return;
    const DamageValue* d = damageOf(other.gameObject());
    if (!d) {
        return reportSceneFault(*this, "PlayerController.onTriggerStay",
                                "the \"" + tag + "\" \"" + other.gameObject().path() + "\" has no DamageValue");
    }
    Hit(d->AttackDamageValue);
}

// Callers test isInvincible first; this method takes the damage without asking.
void PlayerController::Hit(float damage) {
    const char* step = "PlayerController.Hit";
    hurtRedFlash(step);
    shakeStageCamera(*this, step);
    HP -= damage;
    // Exactly zero counts as dead: 30 HP less 30 damage goes to the else branch.
    if (HP > 0) {
        playSound(PlayerHurtSound, 1, step);
        show(Shield, true, "Shield", step);
        isHurt = true;
        isInvincible = true;
        StopSprinting();
        // The push goes against the facing, not away from the attacker. Facing right with a
        // jumpingAbility of 10 gives a velocity of (-5.6, 3.5).
        float away = PlayerLookRight ? -0.56f : 0.56f;
        if (engine::Rigidbody2D* rb = playerBody.get()) rb->setVelocity({away * jumpingAbility, 0.35f * jumpingAbility});
    } else {
        // A hit on a player who is already dead must not replace the recorded cause.
        if (!isDead) lastDeathCause = DeathCause::Beaten;
        playSound(PlayerDieSound, kDeathVolume, step);
        PlayerDie();
    }
}

// Runs the two states on separate timers, so being hurt can end before invincibility does. Each
// timer is reloaded when it expires, ready for the next hit: 1 s in frames of 0.25 s lasts four
// frames.
void PlayerController::Hurting() {
    const float dt = world().time().deltaTime;
    if (isHurt) {
        HurtTimer -= dt;
        if (HurtTimer <= 0) {
            isHurt = false;
            HurtTimer = isHurtTimer;
        }
    }
    if (isInvincible) {
        InvincibleTimer -= dt;
        if (InvincibleTimer <= 0) {
            isInvincible = false;
            InvincibleTimer = isInvincibleTimer;
            show(Shield, false, "Shield", "PlayerController.Hurting");
        }
    }
}

// Carries out a death once and leaves the return to update's countdown. Missing parts are reported
// and skipped, so isDead is still reached at the end.
void PlayerController::PlayerDie() {
    const char* step = "PlayerController.PlayerDie";
    if (isDead) return;
    StopSprinting();
    show(ClearBulletBox, true, "ClearBulletBox", step);

    if (engine::GameObject* cam = world().find("Main Camera")) {
        if (auto* follow = cam->getComponent<CameraController>()) {
            follow->Player = &gameObject();
            follow->CameraSpeed = 10;
        } else {
            reportSceneFault(*this, step, "\"Main Camera\" has no CameraController");
        }
    } else {
        reportSceneFault(*this, step, "no active object named \"Main Camera\"");
    }

    // Puts the player back under its original parent, so a parent taken on during play no longer
    // carries it along.
    if (auto* state = getComponent<TransformState>()) {
        transform().setParent(state->OriginalParent());
    } else {
        reportSceneFault(*this, step, "no TransformState on the player object");
    }

    const engine::Quat rot = transform().rotation();
    if (DeathFlag.empty()) {
        reportSceneFault(*this, step, "the template \"DeathFlag\" is not set");
    } else {
        world().instantiate(DeathFlag, transform().position(), rot);
    }
    // The flag above is placed before this shift: for an upright player at y = 2 it stands at 2
    // and the water effect at 1.5. Clearing isFallIntoWater lets the next death choose its own
    // effect.
    if (isFallIntoWater) {
        isFallIntoWater = false;
        transform().translate({0, -0.5f, 0});
        if (FallIntoTheWaterObject.empty()) {
            reportSceneFault(*this, step, "the template \"FallIntoTheWaterObject\" is not set");
        } else {
            world().instantiate(FallIntoTheWaterObject, transform().position(), rot);
        }
    } else if (PlayerDieObject.empty()) {
        reportSceneFault(*this, step, "the template \"PlayerDieObject\" is not set");
    } else {
        world().instantiate(PlayerDieObject, transform().position(), rot);
    }

    if (GameManager* gm = gameManager(step)) {
        // The limits here and below stop the counters at the ends of their range instead of
        // overflowing.
        if (gm->currentDeathTimes < INT32_MAX) ++gm->currentDeathTimes;
        if (gm->ADCounter > INT32_MIN) --gm->ADCounter;
        engine::logDebug("廣告計數器:" + std::to_string(gm->ADCounter));
        setLabel(ADCounterText, std::to_string(gm->ADCounter), "ADCounterText", step);
        // A counter of 3 gets here on the third death, and on each later one until it is raised
        // again.
        if (gm->ADCounter <= 0) invoke("ShowAD", 0.9f);
    }

    // The request goes out at once and the display follows 0.9 s later, so the banner is asked for
    // before it is shown.
    if (bannerNotRequested(step)) RequestBannerAD();
    invoke("ShowBannerAD", 0.9f);

    show(Player, false, "Player", step);
    // A static body is not moved by gravity or forces, so the player stays put until Respawn makes
    // it dynamic again.
    if (engine::Rigidbody2D* rb = playerBody.get()) rb->setBodyType(engine::BodyType::Static);
    setCollidersEnabled(false);
    isDead = true;
}

void PlayerController::Fail() {
    // Stops scaled game time while the fail window is open; this method does not start it again.
    world().setTimeScale(0);
    show(FailUI, true, "FailUI", "PlayerController.Fail");
}

// Undoes the end of PlayerDie: body shown, physics dynamic, colliders on. update clears isDead
// after this call.
void PlayerController::Respawn() {
    const char* step = "PlayerController.Respawn";
    isRespawn = true;
    if (engine::GameObject* point = RespawnPoint.get()) {
        transform().setPosition(point->transform().position());
    } else {
        reportSceneFault(*this, step, "the reference \"RespawnPoint\" is missing");
    }
    show(Player, true, "Player", step);
    if (engine::Rigidbody2D* rb = playerBody.get()) rb->setBodyType(engine::BodyType::Dynamic);
    setCollidersEnabled(true);
    // Protects the player on return; Hurting ends it and hides the shield when the timer runs out.
    isInvincible = true;
    show(Shield, true, "Shield", step);
}

}  // namespace game
