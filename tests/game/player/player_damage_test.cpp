/*
 * Brings harmful areas, checkpoints, pickups and the goal into contact with the player and checks
 * hit points, protection, death, respawn and stage clearing. Tests load a stage through the shared
 * fixture with extra objects written as JSON, cause the contact by moving the object or walking
 * the player, then step the world. The order matters: a moved object has no effect until frames
 * have run, and a log capture must be open before the event it is to record. A table test loads a
 * new world per row, so hit points, counters and sounds start afresh.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "game/player/player_die.hpp"
#include "game/stage/camera_controller.hpp"
#include "player_fixture.hpp"

using player_test::PlayerStageTest;
using player_test::StageOptions;

namespace {

// A contact area far from the player; tests move it onto the player.
std::string area(const std::string& name, const std::string& tag, float damage, float x = 30) {
    // A negative damage leaves the DamageValue component out, which is how traps, water and goals
    // are built here. Zero or more adds it, so 30 yields an AttackDamageValue of 30.000000.
    std::string dv = damage >= 0 ? R"(, {"type": "DamageValue", "AttackDamageValue": )" + std::to_string(damage) + "}" : "";
    return R"(, {"name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(x) +
           R"(, 0.7], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1.4]})" + dv + "]}";
}

class PlayerDamage : public PlayerStageTest {
protected:
    // Copies the player's present position once. The object does not follow the player afterwards,
    // and the contact is noticed only when the world is stepped.
    void moveOntoPlayer(const std::string& name) { obj(name)->transform().setPosition(playerPos()); }
    void moveAway(const std::string& name) { obj(name)->transform().setPosition({30, 0.7f, 0}); }
    // Looks at the state the overlay's animator is in at this moment, so it has to be asked within
    // a few frames of the hit, before the animation can leave Flash.
    bool hurtRedFlashed() {
        return obj("HurtRed")->getComponent<engine::Animator>()->currentStateName() == "Flash";
    }
};

// The two steps after the move give physics and the controller time to handle the contact. From
// 100 hit points a damage of 30 leaves 70, and the same 70 at the end proves that no second hit
// landed.
TEST_F(PlayerDamage, AHitStunsKnocksBackAndProtectsForTheUpgradeTimes) {
    loadAndStart({"", "", area("Spiky", "Enemy", 30)});
    moveOntoPlayer("Spiky");
    w().step(2);
    EXPECT_FLOAT_EQ(p->HP, 70);
    EXPECT_TRUE(p->isHurt);
    EXPECT_TRUE(p->isInvincible);
    EXPECT_TRUE(shown("Player_root/Shield"));
    EXPECT_TRUE(hurtRedFlashed());
    EXPECT_TRUE(obj("Main Camera")->getComponent<game::CameraController>()->isShaking());
    EXPECT_EQ(oneShots("sfx_hurt"), std::vector<float>{1});
    EXPECT_LT(body().velocity().x, -5);  // knocked back away from where it looks
    // The area has to leave before the protection ends, or the player would still be touching it
    // and the final check on the hit points could fail.
    moveAway("Spiky");
    // Hurt for 0.5 s and invincible for 1 s at level 0.
    int hurtFrames = stepUntil([&] { return !p->isHurt; });
    // The second count starts where the first stopped, so the hurt frames are added to get the
    // time since the hit. At 60 frames a second the two spans are about 30 and 60 frames, less
    // what the steps above have used.
    int invincibleFrames = hurtFrames + stepUntil([&] { return !p->isInvincible; });
    EXPECT_NEAR(hurtFrames, 29, 2);
    EXPECT_NEAR(invincibleFrames, 59, 2);
    EXPECT_FALSE(shown("Player_root/Shield"));
    EXPECT_FLOAT_EQ(p->HP, 70);
}

// The sprint skill is unlocked so that a missing skill cannot be the reason why the sprint is
// refused. The whole check runs within about six frames of the hit, well inside the half second of
// being hurt.
TEST_F(PlayerDamage, WhileHurtThePlayerCannotMoveJumpSprintOrShoot) {
    loadAndStart({", \"PlayerSprintSkillLV\": 1", "", area("Spiky", "Enemy", 10)});
    moveOntoPlayer("Spiky");
    w().step(2);
    moveAway("Spiky");
    ASSERT_TRUE(p->isHurt);
    body().setVelocity({0, 0});  // take the knock-back out of the measurement
    // One step with the speed at zero comes before x is read, so the reference position holds no
    // remainder of the knock-back.
    w().step();
    float x = playerPos().x;
    p->ButtonRightDown();
    p->ButtonJump();
    p->ButtonSprint();
    w().step(3);
    EXPECT_NEAR(playerPos().x, x, 0.01);
    EXPECT_FALSE(p->isSprint);
    // The jump count is still 1 because a refused press must not use up a jump.
    EXPECT_EQ(p->JumpChance, 1);
    EXPECT_FALSE(obj("Player_root/Body")->getComponent<engine::Animator>()->getBool("Shooting"));
}

// Rows cover a whole and a fractional damage: 7.5 must leave exactly 92.5, so the value may not be
// rounded on its way to the hit points.
TEST_F(PlayerDamage, EnemiesMirrorsAndEnemyBulletsHurtByTheirDamageValue) {
    struct Row {
        const char* tag;
        float damage;
    };
    for (Row r : {Row{"Enemy", 12}, Row{"Mirror", 7.5f}, Row{"EnemyBullet", 40}}) {
        SCOPED_TRACE(r.tag);
        loadAndStart({"", "", area("Thing", r.tag, r.damage)});
        moveOntoPlayer("Thing");
        w().step(3);
        EXPECT_FLOAT_EQ(p->HP, 100 - r.damage);
    }
}

TEST_F(PlayerDamage, TwoEnemiesTouchingInOneStepHurtOnce) {
    loadAndStart({"", "", area("A", "Enemy", 10) + area("B", "Enemy", 20)});
    obj("A")->transform().setPosition(playerPos());
    obj("B")->transform().setPosition(playerPos());
    w().step(3);
    // Which contact is handled first is left open, so 90 and 80 are both accepted. If both hits
    // counted, the result would be 70.
    EXPECT_TRUE(p->HP == 90 || p->HP == 80) << p->HP;
}

// The rows sit on both sides of the limit: 100 takes the hit points to exactly zero and kills,
// 99.5 leaves 0.5 and only stuns, and 250 overshoots and still kills. Dead and hurt exclude each
// other, hence the negated expectation.
TEST_F(PlayerDamage, AHitForTheRemainingHPKillsAndOneLeavingHalfAPointStuns) {
    struct Row {
        float damage;
        bool dead;
    };
    for (Row r : {Row{100, true}, Row{99.5f, false}, Row{250, true}}) {
        SCOPED_TRACE(r.damage);
        loadAndStart({"", "", area("Spiky", "Enemy", r.damage)});
        moveOntoPlayer("Spiky");
        w().step(2);
        EXPECT_EQ(p->isDead, r.dead);
        EXPECT_EQ(p->isHurt, !r.dead);
        EXPECT_EQ(oneShots("sfx_player_die"), r.dead ? std::vector<float>{0.8f} : std::vector<float>{});
    }
}

// The area carries no DamageValue, so the death comes from the tag and not from a number. Hit
// points must still end at exactly 0, although nothing was subtracted.
TEST_F(PlayerDamage, ATrapKillsEvenThroughInvincibility) {
    loadAndStart({"", "", area("Spikes", "Trap", -1)});
    p->isInvincible = true;
    moveOntoPlayer("Spikes");
    w().step(2);
    EXPECT_TRUE(p->isDead);
    EXPECT_FLOAT_EQ(p->HP, 0);
    EXPECT_EQ(oneShots("sfx_player_die"), std::vector<float>{0.8f});
    EXPECT_TRUE(hurtRedFlashed());
    EXPECT_EQ(countNamed("PlayerDie"), 1);
    EXPECT_EQ(countNamed("DeathFlag"), 1);
}

TEST_F(PlayerDamage, WaterKillsSilentlyWithASplashHalfAUnitBelow) {
    loadAndStart({"", "", area("Pond", "Water", -1)});
    // The position is kept from before the contact, because the splash height is compared with
    // where the player stood then, not with where it is after dying.
    engine::Vec3 before = playerPos();
    moveOntoPlayer("Pond");
    stepUntil([&] { return p->isDead; }, 5);
    ASSERT_TRUE(p->isDead);
    engine::GameObject* splash = w().find("Splash");
    ASSERT_NE(splash, nullptr);
    EXPECT_NEAR(splash->transform().position().y, before.y - 0.5f, 0.05);
    EXPECT_EQ(countNamed("PlayerDie"), 0);
    EXPECT_FALSE(p->isFallIntoWater);
    EXPECT_TRUE(oneShots("sfx_player_die").empty());
    // The reference turns false once the object is gone, whereas the plain pointer must not be
    // used after the splash has removed itself.
    engine::ObjectRef ref(splash);
    w().step(60);
    EXPECT_FALSE(ref);  // the splash removes itself
}

TEST_F(PlayerDamage, DeathHidesThePlayerThenTheFailWindowOpensWithThePlayerRespawned) {
    // The spikes stand at x 6 and the player walks into them from x 0. The death therefore happens
    // well away from the respawn point at x -3, so the later position check proves a real move.
    loadAndStart({"", "", area("Spikes", "Trap", -1, 6)});
    p->ButtonRightDown();
    // Opened before the walk, since the counter message is written at the moment of death.
    engine::LogCapture log;
    stepUntil([&] { return p->isDead; }, 120);
    ASSERT_TRUE(p->isDead);
    EXPECT_FALSE(shown("Player_root/Body"));
    EXPECT_TRUE(body().isStatic());
    EXPECT_FALSE(p->getComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(p->getComponent<engine::CapsuleCollider2D>()->enabled());
    EXPECT_TRUE(shown("ClearBulletBox"));
    EXPECT_EQ(gm->currentDeathTimes, 1);
    // The stage starts the counter at 100, so one death brings it to 99. That is above zero, which
    // is why the banner call is pending below but the ShowAD call is not.
    EXPECT_EQ(gm->ADCounter, 99);
    EXPECT_EQ(text("UI/ADCounterText"), "99");
    EXPECT_TRUE(log.contains("廣告計數器:99"));
    EXPECT_TRUE(p->isInvoking("ShowBannerAD"));
    EXPECT_FALSE(p->isInvoking("ShowAD"));

    int frames = stepUntil([&] { return !p->isDead; });
    EXPECT_NEAR(frames, 60, 1);  // CountDownSec 1
    EXPECT_FLOAT_EQ(w().time().timeScale, 0);
    EXPECT_TRUE(shown("UI/FailUI"));
    EXPECT_EQ(playerPos(), (engine::Vec3{-3, 0.7f, 0}));
    EXPECT_TRUE(shown("Player_root/Body"));
    EXPECT_TRUE(shown("Player_root/Shield"));
    EXPECT_TRUE(p->isInvincible);
    EXPECT_TRUE(p->isRespawn);
    EXPECT_TRUE(body().isDynamic());
    EXPECT_TRUE(p->getComponent<engine::BoxCollider2D>()->enabled());
    // The respawn does not refill the hit points. They stay at 0 behind the fail window until
    // Continue() restores them, so code running in between must not take 0 to mean dead.
    EXPECT_FLOAT_EQ(p->HP, 0);
    // Paused: nothing moves until the player chooses.
    w().step(30);
    EXPECT_EQ(playerPos(), (engine::Vec3{-3, 0.7f, 0}));

    // The results are read without a step in between: Continue() has to restore hit points, time
    // and windows within the call itself. The protection outlasts it.
    p->Continue();
    EXPECT_FLOAT_EQ(p->HP, 100);
    EXPECT_FLOAT_EQ(w().time().timeScale, 1);
    EXPECT_FALSE(shown("UI/FailUI"));
    EXPECT_FALSE(shown("ClearBulletBox"));
    EXPECT_FALSE(p->isRespawn);
    EXPECT_TRUE(p->isInvincible);
}

// The death in the test is counted before the check, so 4 earlier deaths make it the fifth and 9
// the tenth, while 5 makes it the sixth and gives no offer. The second row is a fifth death with
// the button hidden.
TEST_F(PlayerDamage, TheContinueOfferOpensOnEveryFifthDeathOnlyWithTheContinueButtonShown) {
    struct Row {
        int deathsBefore;
        bool continueShown;
        bool offered;
    };
    const Row rows[] = {{4, true, true}, {4, false, false}, {5, true, false}, {0, true, false}, {9, true, true}};
    for (const Row& r : rows) {
        // Two traces are needed because the count 4 appears in two rows that differ only in the
        // button.
        SCOPED_TRACE(r.deathsBefore);
        SCOPED_TRACE(r.continueShown);
        loadAndStart({"", "", area("Spikes", "Trap", -1)});
        gm->currentDeathTimes = r.deathsBefore;
        obj("UI/FailUI/Continue")->setActive(r.continueShown);
        engine::clearFaultMemory();
        engine::LogCapture log;
        moveOntoPlayer("Spikes");
        stepUntil([&] { return p->isDead; }, 5);
        // The offer belongs to the opening of the fail window, so the test waits for the respawn
        // and not just for the death.
        stepUntil([&] { return !p->isDead; });
        EXPECT_TRUE(shown("UI/FailUI"));
        // The stand-in object has no ContinueRewardVideoController: an offer shows as its fault.
        EXPECT_EQ(log.contains("has no ContinueRewardVideoController"), r.offered);
    }
}

// The death lowers the counter first and the result is compared with zero: 1 becomes 0 and asks, 2
// becomes 1 and does not, and -3 becomes -4 and asks, so a counter already below zero is covered
// too.
TEST_F(PlayerDamage, TheAdvertCounterAsksForAnInterstitialJustAfterTheDeathThatEmptiesIt) {
    struct Row {
        int counter;
        bool asked;
    };
    for (Row r : {Row{1, true}, Row{2, false}, Row{-3, true}}) {
        SCOPED_TRACE(r.counter);
        loadAndStart({"", "", area("Spikes", "Trap", -1)});
        gm->ADCounter = r.counter;
        engine::LogCapture log;
        moveOntoPlayer("Spikes");
        stepUntil([&] { return p->isDead; }, 5);
        EXPECT_EQ(text("UI/ADCounterText"), std::to_string(r.counter - 1));
        EXPECT_EQ(p->isInvoking("ShowAD"), r.asked);
        // These waits bracket the delay. After 52 frames the message must be absent, and after 55,
        // about 0.92 s, it must be there if the row expects it. Frames are counted from the one in
        // which the death was seen.
        w().step(52);  // 0.87 s
        EXPECT_FALSE(log.contains("計數器 <=0 了 播廣告"));
        w().step(3);
        EXPECT_EQ(log.contains("計數器 <=0 了 播廣告"), r.asked);
        // Expected in each row, because the banner is asked for whatever the counter says.
        EXPECT_TRUE(log.contains("\"ADBannerController\" has no ADController"));
    }
}

// The player is a top-level object in the stage, so its original parent is none. Attaching it to
// the lift by hand puts it in the state of riding something when it dies.
TEST_F(PlayerDamage, DeathPutsThePlayerBackUnderItsOriginalParent) {
    loadAndStart({"", "", area("Spikes", "Trap", -1) +
                             R"(, {"name": "Lift", "position": [0, 0.2], "components": [{"type": "BoxCollider2D", "size": [2, 0.2]}]})"});
    p->transform().setParent(obj("Lift"));
    w().step();
    moveOntoPlayer("Spikes");
    stepUntil([&] { return p->isDead; }, 5);
    EXPECT_EQ(p->transform().parent(), nullptr);
}

TEST_F(PlayerDamage, TheDeathPictureFacesThePlayersWayAndLeavesAtTheEndOfItsAnimation) {
    struct Row {
        bool right;
        float scaleX;
    };
    for (Row r : {Row{true, 1}, Row{false, -1}}) {
        SCOPED_TRACE(r.right);
        loadAndStart({"", "", area("Spikes", "Trap", -1)});
        if (!r.right) {
            p->ButtonLeftDown();
            // The press alone turns the player, and releasing it in the same frame keeps it from
            // walking off.
            p->ButtonLeftUp();
        }
        moveOntoPlayer("Spikes");
        stepUntil([&] { return p->isDead; }, 5);
        engine::GameObject* die = w().find("PlayerDie");
        ASSERT_NE(die, nullptr);
        // The picture is read through its pointer just after the death, while it still exists.
        // Later checks go through the reference, which can tell that the object has gone.
        engine::ObjectRef ref(die);
        w().step(2);
        EXPECT_FLOAT_EQ(die->transform().localScale().x, r.scaleX);
        w().step(48);  // 0.85 s of the 0.875 s animation
        EXPECT_TRUE(ref);
        // These frames carry the animation past its 0.875 s end, so the removal is pinned to
        // within a few frames.
        w().step(3);
        EXPECT_FALSE(ref);
        EXPECT_EQ(countNamed("DeathFlag"), 1);  // the marker stays
    }
}

TEST_F(PlayerDamage, ACheckpointMovesTheRespawnPointAndOffersTheContinueOnce) {
    loadAndStart({"", "", R"(, {"name": "CP", "template": "CheckPoint", "position": [4, 0]})" + area("Spikes", "Trap", -1)});
    auto* flag = obj("CP/Flag")->getComponent<engine::Animator>();
    p->ButtonRightDown();
    // The area may be found marked as destroyed or not found at all, so both end the wait. The
    // extra step after it lets a marked object drop out of the lookup before the next check.
    stepUntil([&] { return obj("CP/Area") == nullptr || obj("CP/Area")->isDestroyed(); }, 120);
    w().step();
    EXPECT_EQ(obj("CP/Area"), nullptr);
    EXPECT_EQ(obj("RespawnPoint")->transform().position(), (engine::Vec3{4, 0.7f, 0}));
    // The fail window is closed here. These checks still work because shown() reads an object's
    // own flag and not its parents'.
    EXPECT_TRUE(shown("UI/FailUI/Continue"));
    EXPECT_FALSE(shown("UI/FailUI/Replay"));
    EXPECT_TRUE(shown("UI/FailUI/CheckedReplay"));
    EXPECT_NE(flag->currentStateName(), "Waiting");
    EXPECT_EQ(countNamed("CheckPointEffect"), 1);
    EXPECT_EQ(plays("sfx_checkpoint"), 1);

    // A later death brings the player back here, standing.
    p->ButtonRightUp();
    // The walk is stopped first, so the player stays where the spikes are put.
    obj("Spikes")->transform().setPosition(playerPos());
    stepUntil([&] { return p->isDead; }, 5);
    stepUntil([&] { return !p->isDead; });
    EXPECT_EQ(playerPos(), (engine::Vec3{4, 0.7f, 0}));
    p->Continue();
    // Half a second of running time lets gravity act. Still being at 0.7 means the respawn height
    // is the standing height, neither above the floor nor inside it.
    w().step(30);
    EXPECT_NEAR(playerPos().y, 0.7f, 0.02);
    EXPECT_TRUE(p->grounded);
}

TEST_F(PlayerDamage, AFirstAidKitHealsOnceAndFullHPShowsTheExtraForOneFrame) {
    loadAndStart({"", "", R"(, {"name": "Kit", "template": "FirstAidKit", "position": [2, 0.7]})"});
    // Lowered by hand so that there is room to heal: the kit gives 30, from 50 to 80, and the
    // frames after the pickup must not add more.
    p->HP = 50;
    p->ButtonRightDown();
    stepUntil([&] { return p->HP > 50; }, 60);
    EXPECT_FLOAT_EQ(p->HP, 80);
    EXPECT_EQ(countNamed("PickupEffect"), 1);
    w().step(30);
    EXPECT_FLOAT_EQ(p->HP, 80);
    EXPECT_EQ(countNamed("FirstAidKit"), 0);

    // This kit lies where the player starts, so it is met during the start-up frames with full hit
    // points, which must stay at 100.
    loadAndStart({"", "", R"(, {"name": "Kit", "template": "FirstAidKit", "position": [0, 0.7]})"});
    EXPECT_FLOAT_EQ(p->HP, 100);
    EXPECT_EQ(countNamed("FirstAidKit"), 0);
}

TEST_F(PlayerDamage, TheSpeedItemSetsTheRunSpeedToTwenty) {
    // Speed level 5 gives 11, so the test can tell that the item sets 20 outright whatever the
    // level, and does not add to the speed.
    loadAndStart({", \"PlayerSpeedLV\": 5", "", R"(, {"name": "Bolt", "template": "SpeedUpItem", "position": [2, 0.7]})"});
    EXPECT_FLOAT_EQ(p->speed, 11);
    p->ButtonRightDown();
    stepUntil([&] { return p->speed != 11; }, 60);
    EXPECT_FLOAT_EQ(p->speed, 20);
    w().step();
    EXPECT_EQ(countNamed("SpeedUpItem"), 0);
}

// Clearing lowers the advert counter from 100 to 99 and pays the rank bonus. After a second touch
// the counter is still 99 and the coins equal one bonus, so neither happened twice. The bonus must
// be above zero for that comparison to mean something.
TEST_F(PlayerDamage, TheGoalClearsOnceAndNotWhileDead) {
    const std::string goal = area("Goal", "StageClearPoint", -1);
    loadAndStart({"", "", goal});
    moveOntoPlayer("Goal");
    w().step(2);
    EXPECT_TRUE(p->isClear);
    EXPECT_EQ(gm->ADCounter, 99);
    moveAway("Goal");
    w().step(2);
    moveOntoPlayer("Goal");
    w().step(2);
    EXPECT_EQ(gm->ADCounter, 99);
    EXPECT_EQ(gm->PlayerCoins, p->RankBonus);
    EXPECT_GT(p->RankBonus, 0);

    loadAndStart({"", "", goal + area("Spikes", "Trap", -1)});
    moveOntoPlayer("Spikes");
    stepUntil([&] { return p->isDead; }, 5);
    // The dead player's colliders are off, so even a goal brought to it does nothing.
    obj("Goal")->transform().setPosition(playerPos());
    // Three frames are far fewer than the one-second death countdown, so the player is still dead
    // when the goal is tested.
    w().step(3);
    EXPECT_FALSE(p->isClear);
}

}  // namespace
