// Running, jumps, back jump, sprint, ground and wall sensing and the body's animation
// parameters. Horizontal motion moves the transform; gravity and jumps act on the body.
#include "engine/core/world.hpp"
#include "engine/physics/physics2d.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {
namespace {
// StopSprinting writes this value back after ButtonSprint has set the scale to 0, so a scale set
// elsewhere is overwritten when a sprint ends.
constexpr float kGravityScale = 3.5f;

// A missing body reads as 0, which the callers treat as not rising.
float verticalVelocity(const engine::ComponentRef<engine::Rigidbody2D>& body) {
    const engine::Rigidbody2D* rb = body.get();
    return rb ? rb->velocity().y : 0.0f;
}
}  // namespace

void PlayerController::ButtonLeftDown() {
    if (isDead || isSprint || isClear) return;
    isMoveLeft = true;
    PlayerLookRight = false;
}

// Has no state check, so letting go during a sprint or after death still clears the held flag and
// MoveLeft stops acting.
void PlayerController::ButtonLeftUp() {
    isMoveLeft = false;
    isRunning = false;
}

void PlayerController::ButtonRightDown() {
    if (isDead || isSprint || isClear) return;
    isMoveRight = true;
    PlayerLookRight = true;
}

void PlayerController::ButtonRightUp() {
    isMoveRight = false;
    isRunning = false;
}

void PlayerController::ButtonJump() {
    if (isDead || isSprint || isClear || isHurt || JumpChance <= 0) return;
    // Replaces the velocity instead of adding to it, so a jump made while falling is as strong as
    // one from the ground, and any sideways speed is dropped.
    if (engine::Rigidbody2D* rb = playerBody.get()) rb->setVelocity({0, jumpingAbility});
    --JumpChance;
    playMoveSound(JumpSound, "PlayerController.ButtonJump");
}

void PlayerController::ButtonBackJump() {
    if (JumpChance <= 0) return;
    --JumpChance;
    // Pushes against the facing: looking right with jumpingAbility 10 gives the velocity (-5, 5).
    float away = PlayerLookRight ? -0.5f : 0.5f;
    if (engine::Rigidbody2D* rb = playerBody.get()) rb->setVelocity({away * jumpingAbility, 0.5f * jumpingAbility});
    playMoveSound(JumpSound, "PlayerController.ButtonBackJump");
}

void PlayerController::ButtonSprint() {
    if (isDead || isSprint || isClear || isHurt || JumpChance <= 0 || blocked) return;
    isSprint = true;
    --JumpChance;
    // Without gravity the sprint stays level; StopSprinting has to run to bring gravity back.
    if (engine::Rigidbody2D* rb = playerBody.get()) rb->setGravityScale(0);
    playMoveSound(SprintSound, "PlayerController.ButtonSprint");
}

void PlayerController::Sprinting() {
    engine::GameObject* body = Player.get();
    if (isSprint && body && body->activeSelf()) {
        if (engine::Rigidbody2D* rb = playerBody.get()) rb->setVelocity({0, 0});
        float step = SprintAbility * world().time().deltaTime;
        transform().translate({PlayerLookRight ? step : -step, 0, 0});
        // Grows by the same positive step in both directions. With SprintAbility 30, a 0.02 s
        // frame and SprintDistanceMax 2, each step is 0.6 and the sprint ends after the fourth, at
        // 2.4.
        SprintDistance += step;
    }
    // A wall ends the sprint early, before the full distance is covered.
    if (SprintDistance >= SprintDistanceMax || blocked) StopSprinting();
}

void PlayerController::StopSprinting() {
    isSprint = false;
    if (engine::Rigidbody2D* rb = playerBody.get()) rb->setGravityScale(kGravityScale);
    SprintDistance = 0;
}

void PlayerController::JumpChanceReset() {
    if (isDead || isSprint || isClear || !GameStart || isHurt) return;
    // Both tests matter: just after takeoff the ground lines can still hit, and the upward speed
    // then keeps the jumps from being refilled.
    if (verticalVelocity(playerBody) <= 0.01f && grounded) JumpChance = JumpChanceMax;
}

void PlayerController::MoveLeft() {
    if (!isMoveLeft || isDead || isSprint || isClear || isHurt) return;
    // The flag blocked does not tell the side, so the facing decides: a player facing right may
    // turn and leave the wall, one already facing left is held.
    if (PlayerLookRight || !blocked) {
        transform().translate({-speed * world().time().deltaTime, 0, 0});
        PlayerLookRight = false;
    }
    if (grounded && !isSprint) {
        isRunning = true;
        if (engine::Animator* a = PlayerAnimator.get()) a->setBool("Run", true);
    }
}

void PlayerController::MoveRight() {
    if (!isMoveRight || isDead || isSprint || isClear || isHurt) return;
    // Mirror of MoveLeft: a wall holds only a player who already faces right.
    if (!PlayerLookRight || !blocked) {
        transform().translate({speed * world().time().deltaTime, 0, 0});
        PlayerLookRight = true;
    }
    if (grounded && !isSprint) {
        isRunning = true;
        if (engine::Animator* a = PlayerAnimator.get()) a->setBool("Run", true);
    }
}

void PlayerController::StateMachine() {
    engine::Animator* a = PlayerAnimator.get();
    if (!a) return;
    float vy = verticalVelocity(playerBody);
    if (!isRunning && !isSprint && grounded) {
        a->setTrigger("Idle");
        a->setBool("Run", false);
    }
    if (!grounded || isDead || isClear) a->setBool("Run", false);
    if (vy > 0.01f) {
        a->setBool("Jumping", true);
        a->setBool("Ground", false);
    }
    // Overrides the block above for slow rises: at vy 0.05 Jumping is set and cleared again, so it
    // ends up true only from 0.1 upward.
    if (vy < 0.1f) a->setBool("Jumping", false);
    a->setFloat("Speed", vy);
    a->setBool("Ground", grounded);
    a->setBool("Sprint", isSprint);
    a->setBool("Shooting", isShooting && !isHurt);
    a->setBool("Hurt", isHurt);
}

void PlayerController::LandingCheck() {
    engine::GameObject* check = groundCheck.get();
    if (!check) return reportSceneFault(*this, "PlayerController.LandingCheck", "the reference \"groundCheck\" is missing");
    engine::Vec2 g = check->transform().position().xy();
    engine::Vec2 down{0, -distance};
    engine::Vec2 right{g.x + FloorDistance, g.y};
    engine::Vec2 left{g.x - FloorDistance, g.y};
    // Two lines, one to each side, keep the player grounded when half over an edge. With the check
    // at (5, 1), FloorDistance 0.3 and distance 0.2, they run down from y 1 to 0.8 at x 5.3 and
    // 4.7.
    grounded = engine::Physics2D::lineCast(world(), right, right + down, groundLayer) ||
               engine::Physics2D::lineCast(world(), left, left + down, groundLayer);
    if (engine::Physics2D::lineCast(world(), right, right + down, BoxLayer) ||
        engine::Physics2D::lineCast(world(), left, left + down, BoxLayer)) {
        grounded = true;
    }
}

void PlayerController::BlockedCheck() {
    engine::GameObject* check = wallCheck.get();
    if (!check) return reportSceneFault(*this, "PlayerController.BlockedCheck", "the reference \"wallCheck\" is missing");
    engine::Vec2 w = check->transform().position().xy();
    // One line spans both sides of the check, so a hit does not say where the wall is. Only
    // groundLayer counts, so boxes found through BoxLayer alone do not block.
    blocked = static_cast<bool>(
        engine::Physics2D::lineCast(world(), {w.x - WallDistance, w.y}, {w.x + WallDistance, w.y}, groundLayer));
}

}  // namespace game
