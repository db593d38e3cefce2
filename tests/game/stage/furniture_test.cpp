// Platforms, traps, switches and doors in a small stage with the real player: what the runner
// would see after stepping frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/player/player_controller.hpp"
#include "game/stage/ancient_ruins_switcher.hpp"
#include "game/stage/box.hpp"
#include "game/stage/conveyor.hpp"
#include "game/stage/drop_floor.hpp"
#include "game/stage/fly_platform_moving_controller.hpp"
#include "game/stage/shake_body.hpp"
#include "game/player/player_fixture.hpp"

using player_test::PlayerStageTest;

namespace {

// A kinematic trigger standing in for a projectile, parked far away until a test moves it.
std::string shot(const std::string& name, const std::string& tag, float damage = -1) {
    // A negative damage leaves the DamageValue component out altogether. The piece starts with a
    // comma because it is appended to the component list after the collider.
    std::string dv = damage >= 0 ? R"(, {"type": "DamageValue", "AttackDamageValue": )" + std::to_string(damage) + "}" : "";
    return R"(, {"name": ")" + name + R"(", "tag": ")" + tag + R"(", "layer": "PlayerBullet", "position": [40, 20],
      "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                     {"type": "BoxCollider2D", "isTrigger": true, "size": [0.6, 0.3]})" + dv + "]}";
}

std::string trapArea(float x = 40) {
    // The area is 1.4 high around y 0.7, so it reaches from the floor at 0 up over a standing
    // player. The default x of 40 keeps it out of reach until a test moves it.
    return R"(, {"name": "Spikes", "tag": "Trap", "position": [)" + std::to_string(x) +
           R"(, 0.7], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1.4]}]})";
}

// Adds ways to move pieces and the player by hand to the player stage. Tests teleport things into
// contact instead of playing towards it, so a contact begins at a known frame. Helpers that look
// up an object by name need it in the loaded scene; the death helper relies on trapArea() for its
// spikes.
class Furniture : public PlayerStageTest {
protected:
    void place(const std::string& name, engine::Vec3 at) { obj(name)->transform().setPosition(at); }
    void dropPlayerAt(engine::Vec3 at) {
        p->transform().setPosition(at);
        // Clearing the velocity keeps the fall or launch of an earlier round from leaking into the
        // next one.
        body().setVelocity({0, 0});
    }
    // Kills the player on the spikes and runs to the fail window (the player already respawned).
    void dieAndWaitForTheFailWindow() {
        place("Spikes", playerPos());
        stepUntil([&] { return p->isDead; }, 30);
        // An ASSERT in a helper returns from the helper alone; the calling test carries on after
        // it.
        ASSERT_TRUE(p->isDead);
        // The spikes go back to their parking place before the respawn, so they cannot kill the
        // player a second time.
        place("Spikes", {40, 0.7f, 0});
        stepUntil([&] { return !p->isDead; }, 200);
        // The player is alive again here but the fail window is still open; the test itself calls
        // Continue() when it wants play to resume.
        ASSERT_TRUE(p->isRespawn);
    }
};

// ---------------------------------------------------------------- shuttling platform

std::string shuttleScene(int type, float speed) {
    // The platform starts halfway between its points and uses one speed for both axes, so the
    // expected times are the same for x and y.
    return R"({"objects": [
      {"name": "StartPoint", "position": [0, 0]},
      {"name": "EndPoint", "position": [10, 10]},
      {"name": "Platform", "position": [5, 5], "components": [{"type": "FlyPlatformMovingController",
        "MovingType": )" + std::to_string(type) + R"(, "HorizontalSpeed": )" + std::to_string(speed) +
           R"(, "VerticalSpeed": )" + std::to_string(speed) + R"(, "StartPoint": "StartPoint", "EndPoint": "EndPoint"}]}]})";
}

TEST(FlyPlatform, TurnsWithinAStepOfItsPointsOnItsOwnAxesOnly) {
    struct Case {
        int type;
        bool movesX, movesY;
    };
    // Type 0 moves on both axes, 1 on x alone, 2 on y alone. The values 3 and -1 lie outside that
    // set and must leave the platform where it is.
    const Case cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("MovingType " + std::to_string(c.type));
        testing_support::TestWorld w;
        w.load(shuttleScene(c.type, 2));
        engine::GameObject* plat = w.find("Platform");
        auto* ctl = plat->getComponent<game::FlyPlatformMovingController>();
        // The distance covered in one frame, about 0.033, which is how far a platform may run past
        // its point before it turns.
        const float step = 2.0f / 60.0f;
        float minX = 5, maxX = 5, minY = 5, maxY = 5;
        int firstTurnFrame = -1;
        // Twelve seconds at speed 2 is 24 units of travel. From the middle that is enough to reach
        // the right end (5 units) and then the left end (10 more), so both extremes are seen.
        for (int f = 1; f <= 60 * 12; ++f) {
            w.step();
            engine::Vec3 at = plat->transform().position();
            minX = std::min(minX, at.x), maxX = std::max(maxX, at.x);
            minY = std::min(minY, at.y), maxY = std::max(maxY, at.y);
            // Keeps the first frame with the direction flipped. It stays at -1 if x never turns,
            // and it is checked for the cases that move on x.
            if (firstTurnFrame < 0 && !ctl->MovingRight) firstTurnFrame = f;
        }
        if (c.movesX) {
            // From the middle to x = 10 at 2 per second: about 2.5 s, then back.
            EXPECT_NEAR(firstTurnFrame, 150, 2);
            EXPECT_LE(maxX, 10 + step + 1e-3f);
            // The step that reaches the point turns and steps back in the same frame.
            EXPECT_GE(maxX, 10 - step - 1e-3f);
            EXPECT_GE(minX, 0 - step - 1e-3f);
            // The lower bound alone would accept a platform that turns early; this line demands
            // that it really gets to the start point.
            EXPECT_LE(minX, 0 + 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(minX, 5);
            EXPECT_FLOAT_EQ(maxX, 5);
        }
        if (c.movesY) {
            EXPECT_LE(maxY, 10 + step + 1e-3f);
            EXPECT_LE(minY, 0 + 1e-3f);
        } else {
            EXPECT_FLOAT_EQ(minY, 5);
            EXPECT_FLOAT_EQ(maxY, 5);
        }
    }
}

TEST(FlyPlatform, AHorizontalShuttleOfTenUnitsAtSpeedTwoTakesFiveSecondsEachWay) {
    testing_support::TestWorld w;
    w.load(R"({"objects": [{"name": "A", "position": [0, 3]}, {"name": "B", "position": [10, 3]},
      {"name": "P", "position": [0, 3], "components": [{"type": "FlyPlatformMovingController", "MovingType": 1,
        "HorizontalSpeed": 2, "StartPoint": "A", "EndPoint": "B"}]}]})");
    auto* ctl = w.find("P")->getComponent<game::FlyPlatformMovingController>();
    std::vector<int> turns;
    bool right = ctl->MovingRight;
    // 21 seconds leave room for four turns, at about frames 300, 600, 900 and 1200.
    for (int f = 1; f <= 60 * 21; ++f) {
        w.step();
        // Compares with the last direction seen, so one turn is recorded once and not for every
        // frame of the way back.
        if (ctl->MovingRight != right) {
            turns.push_back(f);
            right = ctl->MovingRight;
        }
        EXPECT_FLOAT_EQ(w.find("P")->transform().position().y, 3);
    }
    // An ASSERT, because the lines below index into the list and must not run on a shorter one.
    ASSERT_GE(turns.size(), 4u);
    EXPECT_NEAR(turns[0], 300, 2);
    // The tolerance grows from turn to turn, since a frame lost or gained at one end shifts all
    // later turns.
    EXPECT_NEAR(turns[1], 600, 3);
    EXPECT_NEAR(turns[2], 900, 4);
}

// ---------------------------------------------------------------- riding

std::string riderPlatform(int type) {
    // The two points are siblings of the platform, so they do not move with it. The platform
    // reaches them by paths relative to itself, through its parent.
    return R"(, {"name": "Shuttle", "children": [
      {"name": "StartPoint", "position": [16, 1]},
      {"name": "EndPoint", "position": [24, 5]},
      {"name": "Platform", "tag": "Wall", "layer": "Ground", "position": [20, 3], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"},
        {"type": "BoxCollider2D", "size": [3, 0.5]},
        {"type": "MovingPlatform"},
        {"type": "FlyPlatformMovingController", "MovingType": )" + std::to_string(type) +
           R"(, "HorizontalSpeed": 2, "VerticalSpeed": 1.5, "StartPoint": "../StartPoint", "EndPoint": "../EndPoint"}]}]})";
}

TEST_F(Furniture, ARiderIsCarriedWithoutSlidingAndLeavesByJumpingOrDying) {
    for (int type : {1, 2, 0}) {
        SCOPED_TRACE("MovingType " + std::to_string(type));
        loadAndStart({"", "", riderPlatform(type) + trapArea()});
        engine::GameObject* plat = obj("Shuttle/Platform");
        // The player's parent before any ride. Leaving the platform has to restore exactly this
        // one, whether by a jump or by a death.
        engine::GameObject* home = p->gameObject().parent();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            engine::Vec3 top = plat->transform().position();
            dropPlayerAt({top.x + 0.5f, top.y + 1.2f, 0});
            // Being carried shows as being parented to the platform, so the parent is what tells a
            // landing from a mere touch.
            stepUntil([&] { return p->gameObject().parent() == plat; }, 60);
            ASSERT_EQ(p->gameObject().parent(), plat);
            w().step(10);  // settle on the top
            const engine::Vec3 offset = playerPos() - plat->transform().position();
            // Half the slab's height of 0.5, plus the 0.7 from the surface to the player's centre.
            EXPECT_NEAR(offset.y, 0.25f + 0.7f, 0.05f);
            float travelled = 0;
            // 150 frames are 2.5 seconds. At speed 2 the horizontal shuttle covers about 5 units,
            // enough to include a turn at x 24 or 16 where a rider could slip.
            for (int f = 0; f < 150; ++f) {
                engine::Vec3 was = plat->transform().position();
                w().step();
                engine::Vec3 moved = plat->transform().position() - was;
                // Absolute values are summed so that a turn does not cancel the way already
                // covered. Without this total, a platform standing still would pass the offset
                // checks too.
                travelled += std::fabs(moved.x) + std::fabs(moved.y);
                engine::Vec3 d = playerPos() - plat->transform().position();
                // The offset is compared with the one taken after settling, not with the previous
                // frame, so a slow drift adds up and fails.
                ASSERT_NEAR(d.x, offset.x, 1e-3f) << "frame " << f;
                ASSERT_NEAR(d.y, offset.y, 0.03f) << "frame " << f;
            }
            EXPECT_GT(travelled, 2.0f);
            // The first round leaves by jumping and the second by dying; the second also proves
            // that the platform takes a rider again after a jump.
            if (round == 0) {
                p->ButtonJump();
                stepUntil([&] { return p->gameObject().parent() != plat; }, 30);
                EXPECT_EQ(p->gameObject().parent(), home);
                w().step(60);
            } else {
                place("Spikes", playerPos());
                w().step(2);
                EXPECT_TRUE(p->isDead);
                EXPECT_EQ(p->gameObject().parent(), home);
            }
        }
    }
}

// ---------------------------------------------------------------- conveyor

TEST_F(Furniture, ABeltMovesTheStandingPlayerButNotADeadOneUntilItIsTouchedAgain) {
    // The belt's area spans x 5 to 15 and reaches 0.6 above the floor, so a player placed at x 7
    // stays on it during the whole measured second.
    loadAndStart({"", "", R"(, {"name": "Belt", "layer": "Trigger", "position": [10, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [10, 0.6], "offset": [0, 0.3]},
        {"type": "Conveyor", "Speed": 3}]})" + trapArea()});
    auto* belt = obj("Belt")->getComponent<game::Conveyor>();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        dropPlayerAt({7, 0.7f, 0});
        w().step(3);
        ASSERT_TRUE(belt->isStand);
        float x0 = playerPos().x;
        w().step(60);
        // One second at speed 3 is 3 units. The tolerance of 0.06 is little more than the 0.05
        // covered in a single frame.
        EXPECT_NEAR(playerPos().x - x0, 3.0f, 0.06f);
        dieAndWaitForTheFailWindow();
        EXPECT_FALSE(belt->isStand);
        p->Continue();
        // Taken after Continue(), so any movement in the following second would come from a belt
        // that still believes it carries the player.
        const float xRespawn = playerPos().x;
        w().step(60);
        EXPECT_NEAR(playerPos().x, xRespawn, 1e-3f);
        EXPECT_FALSE(belt->isStand);
    }
}

TEST_F(Furniture, ABeltIgnoresADeadPlayerInsideItsArea) {
    loadAndStart({"", "", R"(, {"name": "Belt", "layer": "Trigger", "position": [10, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [10, 0.6], "offset": [0, 0.3]},
        {"type": "Conveyor", "Speed": -4}]})"});
    auto* belt = obj("Belt")->getComponent<game::Conveyor>();
    dropPlayerAt({12, 0.7f, 0});
    w().step(3);
    ASSERT_TRUE(belt->isStand);
    // Setting the flag directly leaves the player standing inside the area, so the belt has to
    // react to the death itself and not to the player leaving.
    p->isDead = true;  // as the death leaves it, before the colliders' exit arrives
    float x = playerPos().x;
    w().step();
    EXPECT_FALSE(belt->isStand);
    EXPECT_FLOAT_EQ(playerPos().x, x);
}

// ---------------------------------------------------------------- trampoline

TEST_F(Furniture, ATrampolineLaunchesAtItsSpeedInEveryStepOfContactAndRefillsBothJumps) {
    // The skill level raises the jump limit to 2, which the assertion below confirms; without it a
    // refill of both jumps could not be told from a refill of one. JumpHight acts as a launch
    // speed here, not as a height.
    loadAndStart({", \"PlayerDoubleJumpSkillLV\": 1", "", R"(, {"name": "Pad", "layer": "Trigger", "position": [10, 4],
        "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 0.6]}, {"type": "trampoline", "JumpHight": 18}]})"});
    ASSERT_EQ(p->JumpChanceMax, 2);
    for (int round = 0; round < 2; ++round) {
        dropPlayerAt({10, 6, 0});
        w().step();
        // Emptied in the air above the pad, so that the 2 read after the launch can only come from
        // the pad.
        p->JumpChance = 0;  // both jumps spent in the air
        int launched = 0;
        for (int f = 0; f < 90; ++f) {
            w().step();
            // Exact comparison is intended: during contact the speed is set to 18 anew, and
            // gravity changes it as soon as contact ends.
            if (body().velocity().y == 18.0f) ++launched;
            // Stops at the first frame after the launch, while the player is still in the air, so
            // the checks below see the state the pad left behind.
            if (launched > 0 && body().velocity().y != 18.0f) break;
        }
        EXPECT_GE(launched, 1);
        EXPECT_EQ(p->JumpChance, 2);
        EXPECT_FLOAT_EQ(body().velocity().x, 0);
        EXPECT_FALSE(p->grounded);
        w().step(120);
    }
}

// ---------------------------------------------------------------- drop floor

std::string dropFloor() {
    // The three children are the three looks of one floor: whole, cracked and falling. They share
    // one resting place, and the active flags decide which is seen. The trigger sits on the
    // parent, so it keeps working while the looks are swapped.
    return R"(, {"name": "Drop", "layer": "Trigger", "position": [8, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 0.4], "offset": [0, 0.2]},
        {"type": "DropFloor", "waitForDropTime": 1, "FloorObject": "./Floor", "TriggeredFloorObject": "./Cracked",
         "dropFloorObject": "./Falling"}],
      "children": [
        {"name": "Floor", "position": [0, -0.25]},
        {"name": "Cracked", "active": false, "position": [0, -0.25]},
        {"name": "Falling", "active": false, "position": [0, -0.25], "components": [
          {"type": "Rigidbody2D", "gravityScale": 1}, {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 0.5]}]}]})";
}

TEST_F(Furniture, ADropFloorCracksAtOnceDropsAfterItsWaitAndIsBackAfterARespawn) {
    loadAndStart({"", "", dropFloor() + trapArea()});
    auto* drop = obj("Drop")->getComponent<game::DropFloor>();
    // The second round shows that the respawn restored the floor completely, since it has to crack
    // and drop again with the same timing.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        dropPlayerAt({8, 0.7f, 0});
        stepUntil([&] { return drop->triggered; }, 10);
        ASSERT_TRUE(drop->triggered);
        w().step();
        EXPECT_TRUE(shown("Drop/Cracked"));
        EXPECT_FALSE(shown("Drop/Floor"));
        EXPECT_FALSE(shown("Drop/Falling"));
        // The 1 counts the step taken after the trigger was seen. With a wait of 1 second the
        // total comes to about 60 frames.
        int frames = 1 + stepUntil([&] { return shown("Drop/Falling"); }, 120);
        EXPECT_NEAR(frames, 60, 2);
        EXPECT_FALSE(shown("Drop/Cracked"));
        w().step(30);
        // The falling piece starts at y -0.25, so a value under -0.5 shows that its body is really
        // moving and was not merely made visible.
        EXPECT_LT(obj("Drop/Falling")->transform().position().y, -0.5f);  // it falls

        dieAndWaitForTheFailWindow();
        w().step();
        EXPECT_TRUE(shown("Drop/Floor"));
        EXPECT_FALSE(shown("Drop/Falling"));
        EXPECT_FALSE(drop->triggered);
        // The timer is back at the full wait, otherwise the next drop would come too early.
        EXPECT_FLOAT_EQ(drop->Timer, 1);
        // Hiding the fallen piece is not enough: it must also return to its place, or the next
        // drop would start from wherever the last one ended.
        EXPECT_EQ(obj("Drop/Falling")->transform().position(), (engine::Vec3{8, -0.25f, 0}));
        p->Continue();
        // 90 frames are longer than the wait of 60, so a floor that had been triggered by the
        // respawn would have dropped by now.
        w().step(90);
        // Resting again: nobody stepped on it since.
        EXPECT_TRUE(shown("Drop/Floor"));
        EXPECT_FALSE(shown("Drop/Falling"));
        EXPECT_FALSE(shown("Drop/Cracked"));
    }
}

// ---------------------------------------------------------------- box

std::string crate(float hp) {
    // The material starts with an added colour of alpha 0, meaning no flash; the tests read the
    // flash from that alpha.
    return R"(, {"name": "Crate", "tag": "Box", "layer": "Box", "position": [8, 0.5], "components": [
        {"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "SpriteRenderer", "sprite": "Square", "material": {"_AddColor": [1, 1, 1, 0]}},
        {"type": "Box", "HP": )" + std::to_string(hp) + R"(, "DeathEffect": "EnemyDeathEffect", "DeadEffectScale": 2.5,
         "Deadbody": "Deadbody001"}]})";
}

TEST_F(Furniture, ABoxTakesThePlayersBulletDamageFlashesShowsDamageAndBreaksOnTheThirdBullet) {
    loadAndStart({"", "", crate(3) + shot("B1", "Bullet") + shot("B2", "Bullet") + shot("B3", "Bullet")});
    const float dmg = p->BulletDamage;
    ASSERT_GT(dmg, 0);
    // Recreate the crate with HP for exactly three bullets.
    auto* box = obj("Crate")->getComponent<game::Box>();
    box->HP = 3 * dmg;
    // Called again because the damage frames are measured against the HP found at start; without
    // it they would still relate to the 3 from the scene.
    box->start();  // starting HP for the damage frames
    // The HP checks below use the old value. They would fail at the first bullet if the box read
    // the player's damage at the moment of the hit.
    p->BulletDamage = 100;  // later upgrades in the scene do not reach the box
    auto* look = obj("Crate")->getComponent<engine::SpriteRenderer>();
    const int before = countNamed("Deadbody001");
    for (int i = 1; i <= 3; ++i) {
        // A fresh bullet is moved in for each hit, so every contact is a new one.
        place("B" + std::to_string(i), {8, 0.5f, 0});
        w().step(2);
        if (i < 3) {
            // After the first bullet two thirds of the HP are left and frame 1 shows; after the
            // second, one third and frame 2. The third bullet leaves no box to look at, hence the
            // guard.
            EXPECT_FLOAT_EQ(box->HP, (3 - i) * dmg);
            EXPECT_EQ(look->frame, i);
            // The flash shows for 0.03 s: on after the hit, off two frames later.
            w().step(2);
            EXPECT_EQ(look->material.addColor(), (engine::Color{1, 1, 1, 0}));
        }
    }
    w().step();
    EXPECT_EQ(obj("Crate"), nullptr);
    // Compared with the count from before the shots, so objects of that name already in the scene
    // do not matter.
    EXPECT_EQ(countNamed("Deadbody001"), before + 1);
    bool scaledEffect = false;
    for (const auto& o : w().objects()) {
        // DeadEffectScale widens x and y and leaves z at 1.
        if (o->name() == "EnemyDeathEffect" && o->transform().localScale() == engine::Vec3{2.5f, 2.5f, 1}) scaledEffect = true;
    }
    EXPECT_TRUE(scaledEffect);
}

TEST_F(Furniture, TwoBulletsInOneFrameCostTheBoxTwoHitsAndTheFlashStartsOver) {
    loadAndStart({"", "", crate(50) + shot("B1", "Bullet") + shot("B2", "Bullet")});
    auto* box = obj("Crate")->getComponent<game::Box>();
    const float dmg = p->BulletDamage;
    place("B1", {8, 0.5f, 0});
    // Slightly lower than the first bullet but still inside the crate, so both contacts begin in
    // the same step.
    place("B2", {8, 0.4f, 0});
    w().step();
    EXPECT_FLOAT_EQ(box->HP, 50 - 2 * dmg);
    auto* look = obj("Crate")->getComponent<engine::SpriteRenderer>();
    // Read after a single step, while the flash is still on: alpha 0.5 is the lit value, 0 the
    // resting one.
    EXPECT_EQ(look->material.addColor(), (engine::Color{1, 1, 1, 0.5f}));
}

TEST_F(Furniture, ATrapAnEnemyBulletOrABurstBreaksABoxAtOnce) {
    for (const char* tag : {"Trap", "EnemyBullet", "EnergyBurst"}) {
        SCOPED_TRACE(tag);
        // 500 HP against a damage value of 1: if the hit were merely subtracted, the crate would
        // survive easily. Its disappearance proves that these tags break it regardless of HP.
        loadAndStart({"", "", crate(500) + shot("Hit", tag, 1)});
        place("Hit", {8, 0.5f, 0});
        w().step(3);
        EXPECT_EQ(obj("Crate"), nullptr);
        EXPECT_EQ(countNamed("Deadbody001"), 1);
    }
}

// ---------------------------------------------------------------- switches

TEST_F(Furniture, ABulletSwitchFiresOnlyForItsExactRotation) {
    struct Case {
        int type;
        float degrees;  // the bullet's rotation about the view axis
        bool fires;
    };
    // Type 0 answers to 0 degrees and type 1 to -180. The rows with +180 matter most: the bullet
    // faces the same way as at -180, but its quaternion has the opposite sign, and the switch must
    // tell the two apart.
    const Case cases[] = {{0, 0, true}, {1, 0, false}, {0, 180, false}, {1, 180, false}, {0, -180, false}, {1, -180, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " at " + std::to_string(c.degrees));
        loadAndStart({"", "", R"(, {"name": "Switch", "layer": "Trigger", "position": [8, 1.5], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [0.8, 0.8]},
            {"type": "AncientRuins_Switcher", "Type": )" + std::to_string(c.type) +
                                   R"(, "TriggeredSwitcher": "Pressed", "TargetAnimator": "Gate"}]},
          {"name": "Pressed", "active": false, "position": [8, 1.5]},
          {"name": "Gate", "position": [12, 0], "components": [{"type": "Animator", "controller": "furniture_gate"},
            {"type": "AudioSource", "playOnAwake": false}, {"type": "AnimationSoundPlayer", "AC001": "sfx_hit"}],
           "children": [{"name": "Panel", "layer": "Ground", "components": [{"type": "BoxCollider2D", "size": [1, 4], "offset": [0, 2]}]}]})" +
                                   shot("Shot", "Bullet")});
        engine::GameObject* bullet = obj("Shot");
        // The rotation is set while the bullet is still parked, so the switch sees the final angle
        // at first contact.
        bullet->transform().setRotation(engine::Quat::fromZ(c.degrees));
        place("Shot", {8, 1.5f, 0});
        w().step(2);
        // A switch that fires removes itself and shows its pressed look instead; one that does not
        // fire stays, with the pressed look hidden.
        EXPECT_EQ(obj("Switch") == nullptr, c.fires);
        EXPECT_EQ(shown("Pressed"), c.fires);
        w().step(60);
        auto* gate = obj("Gate")->getComponent<engine::Animator>();
        EXPECT_EQ(gate->currentStateName(), c.fires ? "Open" : "Closed");
        // The panel carries the collider, so its height decides whether the way is free: 4 units
        // up when open, 0 when closed. The second of stepping above lets the animation finish.
        EXPECT_NEAR(obj("Gate/Panel")->transform().localPosition().y, c.fires ? 4 : 0, 1e-3f);
    }
}

TEST_F(Furniture, ADoorSwitchRemovesItsDoorAndItsLookOnce) {
    loadAndStart({"", "", R"(, {"name": "Pad", "layer": "Trigger", "position": [6, 0], "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 0.6], "offset": [0, 0.3]},
        {"type": "DoorSwitch", "NotTriggeredObject": "Pad/Up", "TargetDoorObject": "Barrier"}],
        "children": [{"name": "Up"}]},
      {"name": "Barrier", "tag": "Wall", "layer": "Ground", "position": [10, 0], "components": [{"type": "BoxCollider2D", "size": [1, 4], "offset": [0, 2]}]})"});
    // Opened after loading, so the final check covers just the messages from stepping on the pad.
    engine::LogCapture log;
    // The second visit comes when the door and the look are already gone. The switch has to cope
    // with its two dead references without logging anything.
    for (int i = 0; i < 2; ++i) {
        dropPlayerAt({6, 0.7f, 0});
        w().step(3);
        // Moved off the pad so that the next visit counts as a new entry.
        dropPlayerAt({2, 0.7f, 0});
        w().step(3);
    }
    EXPECT_EQ(obj("Barrier"), nullptr);
    EXPECT_EQ(obj("Pad/Up"), nullptr);
    EXPECT_NE(obj("Pad"), nullptr);
    EXPECT_FALSE(log.contains("DoorSwitch"));
}

// ---------------------------------------------------------------- doors

TEST_F(Furniture, ADoorLoadsAKnownSceneAndAnUnknownNameIsALoggedNoOp) {
    struct Case {
        const char* target;
        bool loads;
    };
    // Stage024 is the last stage of the game's list, built: a door may lead there.
    const Case cases[] = {{"Demo", true}, {"Stage024", true}, {"Nowhere", false}, {"../templates/Player", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        loadAndStart({"", "", std::string(R"(, {"name": "Exit", "layer": "Trigger", "position": [6, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 2], "offset": [0, 1]},
            {"type": "Door", "goToTheScene": ")") + c.target + R"("}]})"});
        engine::LogCapture log;
        // Gives the scene a name no door leads to, so the check below can tell a refused door from
        // one that loaded something.
        w().setActiveSceneName("Here");
        dropPlayerAt({6, 0.7f, 0});
        w().step(3);
        if (c.loads) {
            EXPECT_EQ(w().activeSceneName(), c.target);
        } else {
            EXPECT_EQ(w().activeSceneName(), "Here");
            EXPECT_TRUE(log.contains("the door stays shut")) << c.target;
        }
    }
}

TEST(DoorCheck, AnUnknownOrPathLikeTargetIsAProblemAtCheckTime) {
    engine::TemplateCache cache;
    auto door = [](const std::string& name, const std::string& target) {
        return R"({"name": ")" + name + R"(", "components": [{"type": "Door", "goToTheScene": ")" + target + R"("}]})";
    };
    engine::BuiltHierarchy b = engine::buildScene(
        "scenes/Doors.json",
        R"({"objects": [)" + door("ToMenu", "SelectStage") + "," + door("ToLater", "Stage017") + "," +
            door("ToShowcase", "Demo") + "," + door("Typo", "Stage25") + "," + door("Sneaky", "../scenes/Demo") + "," +
            door("Empty", "") + "]}",
        cache);
    // Building succeeds in spite of the bad targets; they are found by the separate check that
    // follows.
    ASSERT_TRUE(b.ok()) << b.errorText();
    std::vector<std::string> problems;
    engine::runSceneChecks("scenes/Doors.json", b, problems);
    std::string all;
    for (const auto& s : problems) all += s + "\n";
    // Six doors, three problems: SelectStage, Stage017 and Demo pass, while Typo, Sneaky and Empty
    // are reported. The joined text is printed on failure to show which one is extra or absent.
    EXPECT_EQ(problems.size(), 3u) << all;
    EXPECT_NE(all.find("scenes/Doors.json: object \"Typo\": Door.goToTheScene \"Stage25\" is not a scene of the game"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("\"Sneaky\""), std::string::npos) << all;
    EXPECT_NE(all.find("\"Empty\""), std::string::npos) << all;
}

// ---------------------------------------------------------------- jitter

TEST(ShakeBodyTest, SitsInOneOfTwoPlacesSwitchingEveryShackTime) {
    testing_support::TestWorld w;
    w.load(R"({"objects": [{"name": "Ledge", "position": [2, 1], "components": [
        {"type": "ShakeBody", "DistanceX": 6, "DistanceY": 3, "ShackTime": 0.5}]}]})");
    engine::GameObject* ledge = w.find("Ledge");
    std::vector<int> jumps;
    engine::Vec3 last = ledge->transform().position();
    for (int f = 1; f <= 150; ++f) {
        w.step();
        engine::Vec3 now = ledge->transform().position();
        if (now != last) jumps.push_back(f);
        last = now;
        const bool home = std::fabs(now.x - 2) < 1e-4f && std::fabs(now.y - 1) < 1e-4f;
        // The second place lies one sixtieth of the distances away: 6 / 60 = 0.1 on x and 3 / 60 =
        // 0.05 on y. Testing both places in every frame also rules out a slow drift.
        const bool away = std::fabs(now.x - 2.1f) < 1e-4f && std::fabs(now.y - 1.05f) < 1e-4f;
        ASSERT_TRUE(home || away) << "frame " << f << " at " << now.x << "," << now.y;
    }
    ASSERT_GE(jumps.size(), 4u);
    // Half a second is 30 frames, for the first jump as well as for the gaps between later ones.
    EXPECT_NEAR(jumps[0], 30, 1);
    EXPECT_NEAR(jumps[1] - jumps[0], 30, 1);
    EXPECT_NEAR(jumps[2] - jumps[1], 30, 1);
}

}  // namespace

namespace {

TEST(FurnitureCheck, APieceWithoutTheReferenceItNeedsIsAProblemInASceneButNotInATemplate) {
    engine::TemplateCache cache;
    // Holds faulty pieces next to correct ones. Fine sets its animator through an override and
    // Narrow finds RoomBackFOV set on the main camera, so neither may be reported; Wide needs
    // RoomOutFOV, which is absent.
    const std::string objects = R"({"objects": [
      {"name": "Lonely", "components": [{"type": "AncientRuins_Switcher", "Type": 0}]},
      {"name": "Plate", "components": [{"type": "DoorSwitch", "NotTriggeredObject": "Plate"}]},
      {"name": "Fine", "template": "BulletSwitch", "overrides": {"Switch": {"components": [
        {"type": "AncientRuins_Switcher", "TargetAnimator": "Gate"}]}}},
      {"name": "Gate", "template": "Gate"},
      {"name": "Camera", "components": [{"type": "TriggerController", "TriggerType": 4}]},
      {"name": "Wide", "components": [{"type": "TriggerController", "TriggerType": 2}]},
      {"name": "Narrow", "components": [{"type": "TriggerController", "TriggerType": 3}]},
      {"name": "Main Camera", "components": [{"type": "Camera"}, {"type": "CameraController", "RoomBackFOV": 62}]}]})";
    std::vector<std::string> inScene, inTemplate;
    engine::BuiltHierarchy b = engine::buildScene("scenes/Pieces.json", objects, cache);
    ASSERT_TRUE(b.ok()) << b.errorText();
    engine::runSceneChecks("scenes/Pieces.json", b, inScene);
    // The same hierarchy under a templates/ path. The path alone makes the difference, since a
    // template may leave references for the scene to fill in.
    engine::runSceneChecks("templates/Pieces.json", b, inTemplate);
    std::string all;
    for (const auto& s : inScene) all += s + "\n";
    // Two problems for Lonely and one each for Plate, Camera and Wide.
    EXPECT_EQ(inScene.size(), 5u) << all;
    EXPECT_NE(all.find("scenes/Pieces.json: a TriggerController widens the view (type 2) but \"Main Camera\"'s "
                       "CameraController.RoomOutFOV is not set"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("\"Lonely\": AncientRuins_Switcher.TriggeredSwitcher is not set"), std::string::npos) << all;
    EXPECT_NE(all.find("\"Lonely\": AncientRuins_Switcher.TargetAnimator is not set"), std::string::npos) << all;
    EXPECT_NE(all.find("\"Plate\": DoorSwitch.TargetDoorObject is not set"), std::string::npos) << all;
    EXPECT_NE(all.find("\"Camera\": TriggerController.CameraViewTarget is not set"), std::string::npos) << all;
    EXPECT_TRUE(inTemplate.empty());
}

}  // namespace

namespace {

// The shipped templates, played by the real player.
class ShippedFurniture : public Furniture {};

TEST_F(ShippedFurniture, BothPlatformTemplatesCarryTheirRider) {
    for (const char* tmpl : {"FlyPlatformForest", "MovingPlatformCore"}) {
        SCOPED_TRACE(tmpl);
        loadAndStart({"", "", std::string(R"(, {"name": "Ride", "template": ")") + tmpl + R"(", "position": [20, 3]})"});
        engine::GameObject* plat = obj("Ride/Platform");
        ASSERT_NE(plat, nullptr);
        engine::Vec3 top = plat->transform().position();
        dropPlayerAt({top.x, top.y + 1.5f, 0});
        stepUntil([&] { return p->gameObject().parent() == plat; }, 60);
        ASSERT_EQ(p->gameObject().parent(), plat);
        w().step(5);
        const engine::Vec3 offset = playerPos() - plat->transform().position();
        // These slabs have their surface 0.3 above the platform's origin, against 0.25 for the
        // hand-built one; 0.7 is again the player's centre above the surface.
        EXPECT_NEAR(offset.y, 0.3f + 0.7f, 0.05f);
        float travelled = 0;
        for (int f = 0; f < 240; ++f) {
            engine::Vec3 was = plat->transform().position();
            w().step();
            engine::Vec3 d = plat->transform().position() - was;
            travelled += std::fabs(d.x) + std::fabs(d.y);
            ASSERT_NEAR((playerPos() - plat->transform().position()).x, offset.x, 1e-3f) << "frame " << f;
        }
        // Guards against a template whose platform never moves, which would pass the offset check
        // in every frame.
        EXPECT_GT(travelled, 3.0f);
    }
}

TEST_F(ShippedFurniture, TheCrateBreaksUnderThePlayersOwnFireAndItsDebrisClearsAway) {
    loadAndStart({"", "", R"(, {"name": "Crate", "template": "BoxQuarry", "position": [5, 0.5]})"});
    p->ButtonShootDown();
    // The fire button stays held until the crate is gone, for four seconds at most.
    stepUntil([&] { return obj("Crate") == nullptr; }, 240);
    p->ButtonShootUp();
    EXPECT_EQ(obj("Crate"), nullptr);
    EXPECT_EQ(countNamed("BoxDebris"), 1);
    // The sound may be played as a detached one-shot or on a source in the scene. Adding both
    // counts demands exactly one, whichever way it was played.
    EXPECT_EQ(oneShots("sfx_crate_break").size() + static_cast<std::size_t>(plays("sfx_crate_break")), 1u);
    w().step(60);
    EXPECT_EQ(countNamed("BoxDebris"), 0);
}

TEST_F(ShippedFurniture, TheDropFloorTemplateLetsTheRunnerFallAfterASecond) {
    // A hole in the fixture's floor is not possible, so the slab hangs in the air at x 20.
    loadAndStart({"", "", R"(, {"name": "Slab", "template": "DropFloorForest", "position": [20, 4]})"});
    dropPlayerAt({20, 5.5f, 0});
    w().step(30);
    // The slab's surface lies 0.25 above its origin at y 4, and the player's centre 0.7 above
    // that.
    EXPECT_NEAR(playerPos().y, 4.25f + 0.7f, 0.05f);
    EXPECT_TRUE(shown("Slab/Cracked"));
    EXPECT_EQ(plays("sfx_floor_crack"), 1);
    // Together with the 30 frames before, this makes 90: the landing, the wait of a second and
    // some time to fall.
    w().step(60);
    EXPECT_TRUE(shown("Slab/Falling"));
    EXPECT_LT(playerPos().y, 3.0f);  // nothing holds the runner up any more
}

}  // namespace

namespace {

TEST_F(ShippedFurniture, TheTrampolineTemplateThrowsHighAndBoingsAtEveryLanding) {
    loadAndStart({"", "", R"(, {"name": "Pad", "template": "TrampolineSnow", "position": [8, 0]})"});
    dropPlayerAt({8, 0.7f, 0});
    float highest = 0;
    // 2.5 seconds hold a complete flight and the next landing: 22 up against about 34 of downward
    // pull takes roughly 1.3 seconds from pad to pad.
    for (int f = 0; f < 150; ++f) {
        w().step();
        highest = std::max(highest, playerPos().y);
    }
    // A jump reaches about 2.9 units; 22 up against 3.5 times gravity, about 7.
    EXPECT_GT(highest, 6.0f);
    EXPECT_GE(oneShots("sfx_trampoline").size(), 2u);  // it lands on the pad again and again
}

}  // namespace
