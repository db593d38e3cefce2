// The timed shooters' periods and warnings (Enemy003, Enemy011) and the three-way turret's fan
// (Enemy007), on the real templates with the real player, frame by frame at 60 Hz.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "game/enemies/enemy003.hpp"
#include "game/enemies/enemy007.hpp"
#include "game/enemies/enemy011.hpp"
#include "ranged_fixture.hpp"

using engine::GameObject;

namespace enemy_test {
namespace {

constexpr int kFps = 60;

// What a shooter did in each frame: the frames in which its bullets appeared and in which its
// animator entered a state.
struct Timeline {
    std::vector<int> shots;
    std::vector<int> entered;
};

class TimedShooterTest : public RangedTest {
protected:
    // Steps `frames` frames, noting in which frame the count of `bullet` objects grew and in
    // which frame the animator on `animated` entered `state`. Frame numbers count from 1 at
    // the first frame stepped here.
    Timeline watch(int frames, const std::string& bullet, GameObject& animated, const std::string& state,
                   int firstFrame = 1) {
        Timeline t;
        auto* anim = animated.getComponent<engine::Animator>();
        std::size_t count = made(bullet).size();
        bool inState = anim->isInState(state);
        for (int f = firstFrame; f < firstFrame + frames; ++f) {
            w.step();
            const std::size_t now = made(bullet).size();
            if (now > count) t.shots.push_back(f);
            count = now;
            const bool in = anim->isInState(state);
            if (in && !inState) t.entered.push_back(f);
            inState = in;
        }
        return t;
    }
};

TEST_F(TimedShooterTest, Enemy003FiresEveryPeriodWithItsAttackPoseHalfASecondAhead) {
    StageSetup s;
    s.playerX = 5;  // on its right: its shots fly left, away from the player
    s.playerY = 3;
    s.playerFloats = true;
    s.objects = placed("Shooter", "Enemy003", 0, 0);
    load(s);  // the first frame step noticed the player
    auto& e = component<game::Enemy003>("Shooter");
    ASSERT_TRUE(e.FindPlayer);
    ASSERT_FLOAT_EQ(e.AttackTime, 2.5f);
    ASSERT_FLOAT_EQ(e.AttackedResetTime, 0.5f);

    // First shot 2.5 s after the notice, then every 2.5 - 0.5 = 2 s; the pose 0.5 s before each.
    Timeline t = watch(7 * kFps, "Enemy003Bullet", object("Shooter"), "Attack");
    expectNear(t.shots, {150, 270, 390}, "shots");
    expectLead(t.entered, t.shots, 30);
    EXPECT_EQ(oneShots("sfx_enemy_shot"), (std::vector<float>{0.5f, 0.5f, 0.5f})) << "one shot sound each, at half volume";
    EXPECT_EQ(plays("sfx_charge_short"), 3) << "the pose's charge sound";

    // Each bullet leaves the muzzle heading left at the muzzle's height.
    for (GameObject* b : made("Enemy003Bullet")) EXPECT_NEAR(angleGap(heading(*b), 90), 0, 1e-3f);
    const engine::Vec3 muzzle = object("Shooter").transform().find("Muzzle")->transform().position();
    EXPECT_NEAR(muzzle.y, 0.51f, 0.02f);
}

TEST_F(TimedShooterTest, Enemy003StopsCountingWhileThePlayerIsAwayAndGoesOnFromThere) {
    StageSetup s;
    s.playerX = 5;
    s.playerY = 3;
    s.playerFloats = true;
    s.objects = placed("Shooter", "Enemy003", 0, 0);
    load(s);
    GameObject& shooter = object("Shooter");
    Timeline first = watch(160, "Enemy003Bullet", shooter, "Attack");
    expectNear(first.shots, {150}, "first shot");

    // 1 s after the shot (timer at 1.5 of 2.5) the player walks off for 3 s: no shot, no pose.
    w.step(50);
    movePlayer(20, 3);
    Timeline away = watch(3 * kFps, "Enemy003Bullet", shooter, "Attack");
    EXPECT_TRUE(away.shots.empty());
    EXPECT_TRUE(away.entered.empty());
    EXPECT_FALSE(component<game::Enemy003>("Shooter").FindPlayer);

    // Back in range: what was left of the 2 s period, not a fresh 2.5 s. The frames counted
    // since the shot: those watched after it, the 50 stepped, and the frame of leaving (which
    // still counted the last notice). The first frame back only notices.
    const int counted = 160 - first.shots[0] + 50 + 1;
    movePlayer(5, 3);
    Timeline back = watch(2 * kFps, "Enemy003Bullet", shooter, "Attack");
    expectNear(back.shots, {1 + 120 - counted}, "shot after the return");
    expectLead(back.entered, back.shots, 30);
}

TEST_F(TimedShooterTest, Enemy011ChargesOnBothAnimatorsASecondAheadAndKeepsFiringOnceItHasSeen) {
    StageSetup s;
    s.playerX = 5;
    s.playerY = 3;
    s.playerFloats = true;
    s.objects = placed("Sniper", "Enemy011", 0, 0);
    load(s);
    auto& e = component<game::Enemy011>("Sniper");
    ASSERT_TRUE(e.FindPlayer);
    ASSERT_FLOAT_EQ(e.AttackTime, 3.0f);
    ASSERT_FLOAT_EQ(e.AttackedResetTime, 0.5f);
    GameObject& focus = *object("Sniper").transform().find("Focus");

    // The player runs far away at once: the notice stays.
    movePlayer(38, 3);
    Timeline body = watch(6 * kFps, "Enemy011Bullet", object("Sniper"), "Charge");
    expectNear(body.shots, {180, 330}, "shots: 3 s after the notice, then every 2.5 s");
    expectLead(body.entered, body.shots, 60);
    EXPECT_TRUE(e.FindPlayer);

    // Both animators charge; the body recoils at the shot ("Attack").
    Timeline sight = watch(3 * kFps, "Enemy011Bullet", focus, "Charge", 361);
    ASSERT_EQ(sight.shots.size(), 1u);
    EXPECT_NEAR(sight.shots[0] - body.shots[1], 150, 1) << "third shot";
    expectLead(sight.entered, sight.shots, 60);
    Timeline recoil = watch(3 * kFps, "Enemy011Bullet", object("Sniper"), "Shot", 541);
    ASSERT_EQ(recoil.shots.size(), 1u);
    EXPECT_NEAR(recoil.shots[0] - sight.shots[0], 150, 1) << "fourth shot";
    EXPECT_EQ(recoil.entered, recoil.shots) << "the recoil, in the frame of the shot";
    EXPECT_EQ(oneShots("sfx_sniper_shot"), (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(plays("sfx_charge"), 4) << "the charge sound of each warning, once";
}

TEST_F(TimedShooterTest, Enemy011IsEndedByATrapAloneAmongTheHazards) {
    StageSetup s;
    s.playerX = -20;
    s.objects = placed("Sniper", "Enemy011", 0, 0, R"({"type": "Enemy011", "HP": 998})") + "," +
                toucher("Water", "Water", "", "Water") + "," + toucher("Trap", "Trap");
    load(s);
    w.step(20);
    engine::ObjectRef ref(&object("Sniper"));
    moveTo("Water", {0, 0.6f, 0});
    w.step(3);
    ASSERT_TRUE(ref);
    moveTo("Trap", {0, 0.6f, 0});
    ASSERT_GT(stepUntil([&] { return !ref; }, 5), 0) << "999 ends a shooter of 998 HP";
    EXPECT_EQ(player().KillMonsters, 1);
}

class TurretTest : public RangedTest {
protected:
    void stage(float findDistance) {
        StageSetup s;
        s.playerX = -5;
        s.playerY = 10;  // up and to the left, beyond the 8 units its bullets fly
        s.playerFloats = true;
        s.objects = placed("Turret", "Enemy007", 0, 0,
                           R"({"type": "Enemy007", "FindDistance": )" + num(findDistance) + "}");
        load(s);
    }
    GameObject& turret() { return object("Turret"); }
    GameObject& muzzle() { return *turret().transform().find("Muzzle"); }
    GameObject& charge() { return *turret().transform().find("ChargeEffect"); }
    float toPlayer() { return headingBetween(muzzle().transform().position(), object("Player_root").transform().position()); }
};

TEST_F(TurretTest, Enemy007AimsEveryFrameAndGlowsWhileItWaitsForThePlayer) {
    stage(3);  // the player, 5 away, is not noticed
    EXPECT_NEAR(angleGap(heading(muzzle()), toPlayer()), 0, 0.01f) << "aimed before any notice";
    movePlayer(-4, 6);
    w.step();
    EXPECT_NEAR(angleGap(heading(muzzle()), toPlayer()), 0, 0.01f) << "and it follows the player";

    // AttackTime 2.2: the glow from 1.7 s on, and it stays on while nobody is in range.
    EXPECT_FALSE(charge().activeSelf());
    w.stepSeconds(1.6f);
    EXPECT_FALSE(charge().activeSelf());
    w.stepSeconds(0.2f);
    EXPECT_TRUE(charge().activeSelf());
    EXPECT_EQ(plays("sfx_charge_short"), 1) << "the glow sounds when it appears";
    w.stepSeconds(3);
    EXPECT_TRUE(charge().activeSelf());
    EXPECT_TRUE(made("Enemy007Bullet").empty()) << "no fan without a notice";
    EXPECT_EQ(plays("sfx_charge_short"), 1) << "shown once, not again every frame";
}

TEST_F(TurretTest, Enemy007FiresThreeHalfSizeBulletsAroundTheDirectionToThePlayer) {
    stage(3);
    w.stepSeconds(3);
    component<game::Enemy007>("Turret").FindDistance = 8;
    w.step();  // this frame step notices the player
    EXPECT_TRUE(made("Enemy007Bullet").empty());
    w.step();  // the timers ran all along: the fan comes in the next one
    std::vector<GameObject*> fan = made("Enemy007Bullet");
    ASSERT_EQ(fan.size(), 3u);
    const float aimed = heading(muzzle());
    EXPECT_NEAR(angleGap(aimed, toPlayer()), 0, 0.01f);
    const float offsets[] = {0, 30, -30};  // the bullet from the template, then its two copies
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fan[i]->transform().localScale(), (engine::Vec3{0.5f, 0.5f, 1})) << i;
        EXPECT_NEAR(angleGap(heading(*fan[i]), aimed + offsets[i]), 0, 0.01f) << i;
        EXPECT_NEAR(engine::distance(fan[i]->transform().position(), muzzle().transform().position()), 0, 0.2f);
    }
    EXPECT_FALSE(charge().activeSelf()) << "the glow goes out with the shot";
    EXPECT_EQ(oneShots("sfx_turret_fan"), (std::vector<float>{0.5f}));

    // The next fan 2.2 s later, with the glow back for the last half second.
    w.stepSeconds(1.6f);
    EXPECT_FALSE(charge().activeSelf());
    w.stepSeconds(0.15f);
    EXPECT_TRUE(charge().activeSelf());
    w.stepSeconds(0.5f);
    // The first fan has flown out its 1.8 s by now: what is left is the second.
    fan = made("Enemy007Bullet");
    ASSERT_EQ(fan.size(), 3u);
    for (GameObject* b : fan) EXPECT_EQ(b->transform().localScale(), (engine::Vec3{0.5f, 0.5f, 1}));
    EXPECT_EQ(oneShots("sfx_turret_fan").size(), 2u);
}

}  // namespace
}  // namespace enemy_test
