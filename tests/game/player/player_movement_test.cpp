/*
 * Presses the player's buttons in small stages and checks jumping, running, sprinting, hopping
 * back, ground sensing and the body animation. Some effects are read straight after the button
 * call, others after a number of frames, and the difference is part of what is tested. The jump
 * count links many of the tests: jumps, sprints and back-jumps use it up and landing refills it.
 * Distances are worked out at 60 frames a second from the player's own speed values.
 */
#include <gtest/gtest.h>

#include "player_fixture.hpp"

using player_test::PlayerStageTest;
using player_test::StageOptions;

namespace {

// A wall whose left face is at x 5, four units high.
const std::string kWall =
    R"(, {"name": "Wall", "layer": "Ground", "position": [5.5, 2], "components": [{"type": "BoxCollider2D", "size": [1, 4]}]})";
// A crate on the Box layer at x 20 whose top is at y 1.
const std::string kCrate =
    R"(, {"name": "Crate", "layer": "Box", "position": [20, 0.5], "components": [{"type": "BoxCollider2D", "size": [2, 1]}]})";

class PlayerMovement : public PlayerStageTest {
protected:
    float vy() { return body().velocity().y; }
};

TEST_F(PlayerMovement, JumpsBeforeLandingAreOneOrTwoByTheDoubleJumpSkill) {
    struct Row {
        const char* levels;
        int jumps;
    };
    for (Row r : {Row{"", 1}, Row{", \"PlayerDoubleJumpSkillLV\": 1", 2}}) {
        SCOPED_TRACE(r.jumps);
        loadAndStart({r.levels, "", ""});
        ASSERT_TRUE(p->grounded);
        int lifts = 0;
        // Three presses are one more than the highest allowance, so at least one is refused in
        // both rows. No frame runs between the two speed readings, so a rise of more than 1 can
        // only come from the press.
        for (int press = 0; press < 3; ++press) {
            float before = vy();
            p->ButtonJump();
            if (vy() > before + 1) ++lifts;
            w().step(12);
            EXPECT_FALSE(p->grounded);
        }
        EXPECT_EQ(lifts, r.jumps);
        EXPECT_EQ(p->JumpChance, 0);
        // Landing refills them.
        stepUntil([&] { return p->grounded && vy() <= 0.01f; });
        w().step(2);
        EXPECT_EQ(p->JumpChance, r.jumps);
    }
}

TEST_F(PlayerMovement, AJumpClearsAboutThreeTiles) {
    loadAndStart();
    float ground = playerPos().y;
    float top = ground;
    p->ButtonJump();
    // The height is sampled every frame because the peak falls somewhere inside these 1.5 seconds,
    // and the player may be down again at the end.
    for (int i = 0; i < 90; ++i) {
        w().step();
        top = std::max(top, playerPos().y);
    }
    EXPECT_GT(top - ground, 2.6f);
    EXPECT_LT(top - ground, 3.2f);
}

TEST_F(PlayerMovement, WalkingOffALedgeKeepsTheJumpForMidAir) {
    // The floor ends at x 50, so a start at 49 leaves one unit to walk before the drop.
    loadAndStart({"", "", "", 49});
    p->ButtonRightDown();
    stepUntil([&] { return !p->grounded; });
    w().step(10);
    p->ButtonRightUp();
    EXPECT_LT(vy(), -1);
    EXPECT_EQ(p->JumpChance, 1);
    p->ButtonJump();
    // The fall was faster than 1 downwards, yet the speed is now exactly the jumping value: a jump
    // replaces the vertical speed and does not add to it.
    EXPECT_FLOAT_EQ(vy(), p->jumpingAbility);
    EXPECT_EQ(p->JumpChance, 0);
}

// Calls the refill directly and runs no frames, so that stepping the world cannot change the speed
// or the hurt flag between the checks. The last case lifts both obstacles and shows that the
// refill does work.
TEST_F(PlayerMovement, NoRefillWhileRisingOrHurt) {
    loadAndStart();
    p->JumpChance = 0;
    body().setVelocity({0, 0.5f});  // rising, though still on the ground
    p->JumpChanceReset();
    EXPECT_EQ(p->JumpChance, 0);
    body().setVelocity({0, 0});
    p->isHurt = true;
    p->JumpChanceReset();
    EXPECT_EQ(p->JumpChance, 0);
    p->isHurt = false;
    p->JumpChanceReset();
    EXPECT_EQ(p->JumpChance, 1);
}

TEST_F(PlayerMovement, HoldingIntoAWallRunsOnTheSpotAndTurningAwayWalksAtOnce) {
    loadAndStart({"", "", kWall, 4.2f});
    p->ButtonRightDown();
    w().step(30);
    ASSERT_TRUE(p->blocked);
    float x = playerPos().x;
    w().step(30);
    EXPECT_NEAR(playerPos().x, x, 0.01);
    // Running describes the held button and not real movement, so it stays true while the wall
    // holds the player in place.
    EXPECT_TRUE(p->isRunning);
    EXPECT_TRUE(p->PlayerLookRight);
    p->ButtonRightUp();
    EXPECT_FALSE(p->isRunning);
    // The button turns the player at once; the wall sensed in front a frame before still holds
    // it for the frame after, until the sensing has turned with it.
    p->ButtonLeftDown();
    EXPECT_FALSE(p->PlayerLookRight);
    w().step(6);
    // Two of the six frames pass before the player moves, which leaves four frames of speed / 60
    // units each.
    EXPECT_NEAR(playerPos().x, x - 4 * p->speed / 60, 0.01);
    EXPECT_FALSE(p->blocked);
}

TEST_F(PlayerMovement, ASprintCoversItsDistanceWithoutFallingThenGravityReturns) {
    loadAndStart({", \"PlayerSprintSkillLV\": 1, \"PlayerDoubleJumpSkillLV\": 1", "", ""});
    p->ButtonJump();
    // The sprint starts in the middle of the jump, so a body that kept its gravity would visibly
    // change height.
    w().step(15);
    float x0 = playerPos().x;
    p->ButtonSprint();
    EXPECT_TRUE(p->isSprint);
    EXPECT_EQ(p->JumpChance, 0);  // the air sprint used the second jump
    EXPECT_FLOAT_EQ(body().gravityScale, 0);
    // The jump's speed still carries the body through the physics of the first frame.
    w().step();
    float y0 = playerPos().y;
    // The 1 is the frame already stepped above, before the height was noted.
    int frames = 1 + stepUntil([&] { return !p->isSprint; });
    float step = p->SprintAbility / 60;
    // The last frame counts whole, hence the rounding up. The small subtraction absorbs float
    // error: a quotient of 20.00001 must give 20 frames, not 21. For the same reason the distance
    // may overshoot by up to one frame's step.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(p->SprintDistanceMax / step - 1e-4f)));
    EXPECT_GE(playerPos().x - x0, p->SprintDistanceMax - 0.01f);
    EXPECT_LE(playerPos().x - x0, p->SprintDistanceMax + step + 0.01f);
    EXPECT_NEAR(playerPos().y, y0, 0.05);
    EXPECT_FLOAT_EQ(body().gravityScale, 3.5f);
    // A new sprint may start once this one has ended.
    p->JumpChance = 1;
    p->ButtonSprint();
    w().step();
    EXPECT_TRUE(p->isSprint);
}

TEST_F(PlayerMovement, DuringASprintThePlayerCannotJumpTurnOrSprintAgain) {
    loadAndStart({", \"PlayerSprintSkillLV\": 1, \"PlayerDoubleJumpSkillLV\": 1", "", ""});
    p->ButtonSprint();
    w().step();
    p->ButtonJump();
    p->ButtonLeftDown();
    p->ButtonSprint();
    // The skill allows two jumps and the sprint took one. The refused jump and second sprint must
    // leave the remaining one alone.
    EXPECT_EQ(p->JumpChance, 1);
    EXPECT_TRUE(p->PlayerLookRight);
    EXPECT_FLOAT_EQ(vy(), 0);
}

TEST_F(PlayerMovement, ASprintStopsAtAWallAndIsRefusedNextToOne) {
    // From x 1 to the wall's face at 5 there is less room than a full sprint needs, so only the
    // wall can end it this early.
    loadAndStart({", \"PlayerSprintSkillLV\": 1", "", kWall, 1});
    p->ButtonSprint();
    int frames = stepUntil([&] { return !p->isSprint; });
    EXPECT_LT(frames, 20);  // about three of the six units
    EXPECT_TRUE(p->blocked);
    EXPECT_FLOAT_EQ(body().gravityScale, 3.5f);
    w().step(10);
    EXPECT_LT(playerPos().x, 4.65f);  // the body rests against the wall's face at 5
    EXPECT_GT(playerPos().x, 4.4f);

    // Waits for the refill so that the refusal below is due to the wall and not to a lack of
    // jumps. The refused sprint must not use up the jump either.
    stepUntil([&] { return p->JumpChance == 1; });
    ASSERT_TRUE(p->blocked);
    p->ButtonSprint();
    EXPECT_FALSE(p->isSprint);
    EXPECT_EQ(p->JumpChance, 1);
}

// Facing right gives a speed of -7 and facing left 7, with 7 upwards in both cases. The facing
// itself does not change, so the player hops backwards while still looking ahead.
TEST_F(PlayerMovement, BackJumpHopsAwayFromTheFacingAtHalfSpeedEvenWhileHurt) {
    struct Row {
        bool right;
        float vx;
    };
    for (Row r : {Row{true, -7}, Row{false, 7}}) {
        SCOPED_TRACE(r.right);
        loadAndStart();
        if (!r.right) {
            p->ButtonLeftDown();
            p->ButtonLeftUp();
        }
        p->isHurt = true;
        p->ButtonBackJump();
        EXPECT_FLOAT_EQ(body().velocity().x, r.vx);
        EXPECT_FLOAT_EQ(vy(), 7);
        EXPECT_EQ(p->PlayerLookRight, r.right);
        EXPECT_EQ(p->JumpChance, 0);
        p->ButtonBackJump();  // no jump left
        EXPECT_FLOAT_EQ(body().velocity().x, r.vx);
    }
}

TEST_F(PlayerMovement, ABoxCountsAsGroundOnlyThroughTheBoxLayer) {
    struct Row {
        const char* boxLayer;
        bool grounded;
    };
    for (Row r : {Row{"[\"Box\"]", true}, Row{"0", false}}) {
        SCOPED_TRACE(r.boxLayer);
        // Uses load() because the player is first placed at floor height, inside the crate. It is
        // lifted on top before a frame runs: the crate's top at 1 plus the standing height of 0.7
        // gives 1.7.
        load({"", std::string(", \"BoxLayer\": ") + r.boxLayer, kCrate, 20});
        p->transform().setPosition({20, 1.7f, 0});
        w().step(80);
        // The crate carries the player in both rows. The layer setting changes only whether it is
        // sensed as ground, and through that whether the jump count is refilled.
        EXPECT_NEAR(playerPos().y, 1.7f, 0.05);
        EXPECT_EQ(p->grounded, r.grounded);
        p->JumpChance = 0;
        w().step();
        EXPECT_EQ(p->JumpChance, r.grounded ? 1 : 0);
    }
}

TEST_F(PlayerMovement, TheBodyAnimationFollowsThePlayer) {
    loadAndStart();
    auto* anim = obj("Player_root/Body")->getComponent<engine::Animator>();
    w().step(2);
    EXPECT_EQ(anim->currentStateName(), "Idle");
    p->ButtonRightDown();
    w().step(3);
    EXPECT_EQ(anim->currentStateName(), "Run");
    p->ButtonJump();
    w().step(3);
    EXPECT_TRUE(anim->getBool("Jumping"));
    EXPECT_EQ(anim->currentStateName(), "Air");
    // Released in mid-air, so that the landing leads back to Idle and not to Run.
    p->ButtonRightUp();
    const int framesToIdle = stepUntil([&] { return anim->currentStateName() == "Idle"; }, 120);
    // stepUntil() returns its limit when the state never comes, so a count below 120 proves that
    // the animation got there.
    EXPECT_LT(framesToIdle, 120) << "the landing never went back to Idle";
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_TRUE(p->grounded);
    EXPECT_FALSE(anim->getBool("Run"));
}

}  // namespace
