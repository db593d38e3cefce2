/*
 * Follows the player's shots from the trigger to their end: rate of fire, place and direction at
 * the muzzle, lifetime, hits and mirrors, then auto-shoot and the energy burst. Bullets are found
 * by scanning the world for live objects by name and told apart by their handles, so shots that
 * come and go between frames can still be counted. Where an object may vanish during a test, an
 * ObjectRef is kept, which turns false once the object is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

#include "engine/core/log.hpp"
#include "game/player/bullet_controller.hpp"
#include "game/player/shoot_bullet.hpp"
#include "game/stage/camera_controller.hpp"
#include "player_fixture.hpp"

using player_test::PlayerStageTest;
using player_test::StageOptions;

namespace {

class PlayerShooting : public PlayerStageTest {
protected:
    // Returns borrowed pointers that are good only while the bullets live, so callers ask again
    // after stepping. Objects already marked destroyed can still be in the world's list and are
    // skipped.
    std::vector<engine::GameObject*> bullets() {
        std::vector<engine::GameObject*> out;
        for (const auto& o : w().objects()) {
            if (o->name() == "PlayerBullet" && !o->isDestroyed()) out.push_back(o.get());
        }
        return out;
    }
    // A stand-alone bullet from the template at `x`, flying right.
    engine::GameObject* bulletAt(float x, float y) {
        return w().instantiate(engine::TemplateRef("PlayerBullet"), {x, y, 0});
    }
    float heading(engine::GameObject* b) { return b->transform().rotation().zDegrees(); }
};

TEST_F(PlayerShooting, HoldingShootFiresAboutEightBulletsASecondFromTheBodyAnimation) {
    loadAndStart();
    p->ButtonShootDown();
    // Index and generation together identify a bullet; the index alone could count a new bullet in
    // a reused slot as an old one.
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;
    for (int i = 0; i < 120; ++i) {
        w().step();
        for (engine::GameObject* b : bullets()) seen.insert({b->handle().index, b->handle().generation});
    }
    // 120 frames are 2 s, so about eight shots a second make 16, give or take one.
    EXPECT_GE(seen.size(), 15u);
    EXPECT_LE(seen.size(), 17u);
    p->ButtonShootUp();
    // Three frames let a shot already under way come out; after that the number may only fall.
    w().step(3);
    std::size_t after = bullets().size();
    w().step(30);
    EXPECT_LE(bullets().size(), after);
}

TEST_F(PlayerShooting, BulletsLeaveTheMuzzleAheadOfThePlayerAndFlyTheWayItFaces) {
    struct Row {
        bool right;
        float dir;
    };
    for (Row r : {Row{true, 1}, Row{false, -1}}) {
        SCOPED_TRACE(r.right);
        loadAndStart();
        if (!r.right) {
            // Pressing turns the player, and releasing before the next step keeps it from walking
            // off, so only the facing changes.
            p->ButtonLeftDown();
            p->ButtonLeftUp();
        }
        w().step();
        auto* gun = obj("Player_root/Muzzle")->getComponent<game::ShootBullet>();
        EXPECT_EQ(gun->PlayerLookRight, r.right);
        engine::Vec3 muzzle = gun->transform().position();
        // Called directly instead of through the animation, so that exactly one bullet exists to
        // measure.
        gun->ShootBulletObject();
        ASSERT_EQ(bullets().size(), 1u);
        engine::GameObject* b = bullets()[0];
        engine::Vec3 at = b->transform().position();
        // Multiplying by `dir` lets one check serve both sides: the bullet starts 1.7 ahead of the
        // muzzle, with up to 0.2 of spread up or down.
        EXPECT_NEAR(at.x, muzzle.x + r.dir * 1.7f, 1e-4);
        EXPECT_LE(std::fabs(at.y - muzzle.y), 0.2f + 1e-4f);
        EXPECT_GT((at.x - playerPos().x) * r.dir, 0.3f);  // just in front of the player
        w().step(10);
        float moved = b->transform().position().x - at.x;
        // At 28 units a second, 10 frames cover 280 / 60, about 4.67 units.
        EXPECT_NEAR(moved, r.dir * 10 * 28.0f / 60, 0.05);
    }
}

TEST_F(PlayerShooting, ABulletEndsAfterItsLifetime) {
    loadAndStart();
    engine::GameObject* b = bulletAt(0, 10);
    engine::ObjectRef ref(b);
    const auto* bullet = b->getComponent<game::BulletController>();
    ASSERT_NE(bullet, nullptr);
    // Keeps the step count below positive: a lifetime of 0.1 s would give 6 - 1 = 5 frames. The
    // bullet must still be there one frame before its end and gone one frame after.
    ASSERT_GT(bullet->AliveTime, 0.1f);
    w().step(static_cast<int>(bullet->AliveTime * 60) - 1);
    EXPECT_TRUE(ref);
    w().step(2);
    EXPECT_FALSE(ref);
}

TEST_F(PlayerShooting, AnEnemyAndAWallTouchedTogetherMakeOneHitEffect) {
    // Both boxes have the same place and size, so the bullet meets them in the same frame.
    loadAndStart({"", "", R"(,
      {"name": "Dummy", "tag": "Enemy", "position": [3, 10], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]},
        {"type": "DamageValue", "AttackDamageValue": 10}]},
      {"name": "Brick", "tag": "Wall", "layer": "Ground", "position": [3, 10],
       "components": [{"type": "BoxCollider2D", "size": [1, 1]}]})"});
    engine::ObjectRef b(bulletAt(1.5f, 10));
    w().step(12);
    EXPECT_FALSE(b);
    // Either effect may appear, so the two counts are added; two hits handled separately would
    // give 2.
    EXPECT_EQ(countNamed("HitEffect001") + countNamed("HitEffect002"), 1);
}

TEST_F(PlayerShooting, MirrorsTurnABulletByOneHundredTwentyToTwoHundredThirtyNineDegrees) {
    loadAndStart({"", "", R"(,
      {"name": "Mirror", "tag": "Mirror", "position": [3, 10], "components": [
        {"type": "BoxCollider2D", "isTrigger": true, "size": [0.5, 0.5]}, {"type": "DamageValue", "AttackDamageValue": 5}]})"});
    // The angle differs from shot to shot, so twelve are tried against the bounds.
    for (int shot = 0; shot < 12; ++shot) {
        SCOPED_TRACE(shot);
        engine::GameObject* b = bulletAt(2, 10);
        engine::ObjectRef ref(b);
        stepUntil([&] { return countNamed("HitEffect003") > 0 || !ref; }, 30);
        // The wait also ends when the bullet disappears, so this shows that the mirror turned it
        // and did not use it up.
        ASSERT_TRUE(ref);
        // The upper bound of 239 relies on the angle counting on past 180 instead of turning
        // negative.
        float turned = heading(b);
        EXPECT_GE(turned, 120 - 0.01f);
        EXPECT_LE(turned, 239 + 0.01f);
        EXPECT_NEAR(turned, std::round(turned), 0.01);
        w().step(40);  // flies on, and its lifetime may end meanwhile
        if (engine::GameObject* live = ref.get()) w().destroy(live);
        // Gives the effect time to go: a leftover HitEffect003 would end the next wait before the
        // new bullet had reached the mirror.
        w().step(20);
    }
}

TEST_F(PlayerShooting, AutoShootKeepsFiringExceptWhileHurtAndSwitchingItOffStopsAtOnce) {
    loadAndStart({", \"PlayerAutoShootSkillLV\": 1", "", ""});
    EXPECT_TRUE(shown("UI/AutoShootButton"));
    // Counts the bullets that appear during `frames` steps and were not there at the call,
    // including those that end before the last step.
    auto newBullets = [&](int frames) {
        std::set<std::pair<std::uint32_t, std::uint32_t>> before, made;
        for (engine::GameObject* b : bullets()) before.insert({b->handle().index, b->handle().generation});
        for (int i = 0; i < frames; ++i) {
            w().step();
            for (engine::GameObject* b : bullets()) {
                std::pair<std::uint32_t, std::uint32_t> id{b->handle().index, b->handle().generation};
                if (!before.count(id)) made.insert(id);
            }
        }
        return made.size();
    };
    p->SwichAutoShoot();
    EXPECT_GE(newBullets(60), 7u);
    // Letting go of the shoot button clears the flag for one frame only.
    p->ButtonShootUp();
    w().step();
    EXPECT_TRUE(p->isShooting);
    // Set by hand, so no hit and no hurt timer are involved. One step passes before the count so
    // that the flag takes effect.
    p->isHurt = true;
    w().step();
    EXPECT_EQ(newBullets(20), 0u);
    EXPECT_TRUE(p->isShooting);
    p->isHurt = false;
    EXPECT_GE(newBullets(30), 3u);
    p->ButtonShootDown();
    // Switching off clears the flag inside the call, even with the shoot button just pressed.
    p->SwichAutoShoot();
    EXPECT_FALSE(p->isShooting);
    w().step();
    EXPECT_EQ(newBullets(30), 0u);
    EXPECT_FALSE(p->isShooting);
}

TEST_F(PlayerShooting, ThreeBurstChargesCountDownAndTheButtonGoes) {
    loadAndStart({", \"PlayerEnergyBurstSkillLV\": 3", "", ""});
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(shown("UI/EnergyBurstButton"));
        p->ActiveEnergyBurst();
        texts.push_back(text("UI/EnergyBurstChanceText"));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "1", "0"}));
    EXPECT_FALSE(shown("UI/EnergyBurstButton"));
    // No frame has passed since the first burst, so all three are still in the world.
    EXPECT_EQ(countNamed("EnergyBurst"), 3);
    p->ActiveEnergyBurst();
    EXPECT_EQ(p->EnergyBurstChance, 0);
    EXPECT_EQ(countNamed("EnergyBurst"), 3);
}

TEST_F(PlayerShooting, ABurstShakesTheCameraSetsOffTheElectricityAndLeavesOnItsOwn) {
    loadAndStart({", \"PlayerEnergyBurstSkillLV\": 1", "", R"(,
      {"name": "EnergyBurst_Electricity", "template": "EnergyBurstElectricity"})"});
    ASSERT_NE(w().find("EnergyBurst_Electricity"), nullptr);
    auto* spark = w().find("EnergyBurst_Electricity")->getComponent<engine::Animator>();
    auto* cam = obj("Main Camera")->getComponent<game::CameraController>();
    engine::LogCapture log;
    p->ActiveEnergyBurst();
    engine::GameObject* burst = w().find("EnergyBurst");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->tag(), "EnergyBurst");
    EXPECT_EQ(burst->transform().position(), playerPos());
    w().step();
    EXPECT_TRUE(cam->isShaking());
    w().step(25);  // 0.43 s
    // With the frame before, this is 26 frames, or 0.43 s; two more make 0.47 s, so the
    // electricity must start between the two.
    EXPECT_FALSE(log.contains("已播放"));
    EXPECT_EQ(spark->currentStateName(), "Off");
    w().step(2);
    EXPECT_TRUE(log.contains("已播放"));
    EXPECT_EQ(spark->currentStateName(), "Zap");
    engine::ObjectRef ref(burst);
    w().step(60);
    EXPECT_FALSE(ref);
}

}  // namespace
