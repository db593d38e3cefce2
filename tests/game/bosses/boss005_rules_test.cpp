// Boss005, the quarry golem: its battle sent once when it can be hurt, the rocks it raises
// (worn down, broken outright, stopping the curtain), the curtain's seven boulders and the
// charge that smashes a rock in its way.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "engine/anim/animator.hpp"
#include "game/bosses/boss005_rock_box.hpp"
#include "game/stage/camera_controller.hpp"

namespace boss_test {
namespace {

// The golem at anchor x 10 (charging to x -11), its rocks rising at x 4 on the floor.
const std::string kRaisePoint = R"({"name": "RockRaisePoint", "position": [4, 1.5], "rotation": 180})";

class Boss005Rules : public BossTest {
protected:
    void loadGolem(const std::string& fields, bool holdPath = false, const std::string& more = "") {
        std::string f = R"("RockRaiseTransform": "RockRaisePoint", )" + fields;
        if (holdPath) f += R"(}, {"type": "Animator", "speed": 0)";
        loadArena(bossArena("Boss005", f, 10, 0, more.empty() ? kRaisePoint : kRaisePoint + ", " + more));
    }
    engine::Animator& path() { return *boss()->getComponent<engine::Animator>(); }
    engine::Animator& body() { return *boss()->transform().find("Body")->getComponent<engine::Animator>(); }
    float& hp() { return field<float>("Boss005", "HP"); }
    bool battleStarted() { return field<bool>("Boss005", "isBattleStart"); }
    void call(const char* op) { ASSERT_EQ(w.callOperation(*boss(), std::string("Boss005.") + op), 1) << op; }
    engine::GameObject* rock() {
        const std::vector<engine::GameObject*> rocks = alive("Boss005RockBox");
        return rocks.empty() ? nullptr : rocks.front();
    }
    float& rockHP() { return rock()->getComponent<game::Boss005RockBox>()->HP; }
    float rockFlash() { return rock()->getComponent<engine::SpriteRenderer>()->material.getColor("_AddColor").a; }
    // Steps `frames` frames with the player put back in the arena each frame (shots knock it about).
    void holdIn(int frames) {
        for (int i = 0; i < frames; ++i) {
            enterArena();
            w.step();
        }
    }
};

TEST_F(Boss005Rules, TheBattleIsSentOnceWhenTheDelayEndsAndAgainAfterAnAwayReset) {
    loadGolem(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 1)");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        enterArena();
        w.stepSeconds(0.6f);
        EXPECT_EQ(path().currentStateName(), "Idle") << "no attack before the boss can be hurt";
        EXPECT_FALSE(battleStarted());
        bulletAtBoss();
        w.step(3);
        EXPECT_FLOAT_EQ(hp(), 100);
        // FindPlayerTimer reaches 1 s within the next half second: both begin together.
        const int began = stepUntil([&] { return battleStarted(); }, 40);
        ASSERT_GT(began, 0);
        EXPECT_NEAR(field<float>("Boss005", "FindPlayerTimer"), 1, 1.0f / 60);
        w.step();
        EXPECT_EQ(path().currentStateName(), "Battle");
        holdIn(10);
        EXPECT_FALSE(path().isTriggerSet("Battle")) << "sent once, not every frame";
        bulletAtBoss();
        EXPECT_GT(stepUntil([&] { return hp() < 100; }, 5), 0);

        // Away for more than a second: healed, home, and the next arrival waits the delay again.
        leaveArena();
        w.stepSeconds(1.2f);
        EXPECT_FALSE(battleStarted());
        EXPECT_FLOAT_EQ(hp(), 100);
        EXPECT_EQ(path().currentStateName(), "Idle");
        EXPECT_EQ(body().currentStateName(), "Idle");
    }
}

TEST_F(Boss005Rules, ARaisedRockWearsDownByTheBulletDamageOfItsCreationAndFlashes) {
    loadGolem(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0)", true);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        player().BulletDamage = 2;
        call("RockRaise");
        w.step();
        ASSERT_NE(rock(), nullptr);
        EXPECT_NEAR(rock()->transform().position().x, 4, 1e-4f);
        EXPECT_NEAR(std::fabs(rock()->transform().rotation().zDegrees()), 180, 1e-3f) << "the raise point's rotation";
        const float start = rockHP();
        // A stronger player later changes nothing for this rock.
        player().BulletDamage = 5;
        shootAt(rock()->transform().position());
        ASSERT_GT(stepUntil([&] { return rockHP() < start; }, 5), 0);
        EXPECT_FLOAT_EQ(rockHP(), start - 2);
        EXPECT_FLOAT_EQ(rockFlash(), 0.5f);
        w.step();
        EXPECT_FLOAT_EQ(rockFlash(), 0) << "0.03 s: two frame steps";
        const int effects = countNamed("EnemyDeathEffect");
        for (int i = 0; i < 40 && rock(); ++i) {
            shootAt(rock()->transform().position());
            w.step(2);
        }
        EXPECT_EQ(rock(), nullptr) << "worn down by bullets";
        EXPECT_EQ(countNamed("EnemyDeathEffect"), effects + 1);
        ASSERT_EQ(alive("Boss005RockDebris").size(), 1u);
        EXPECT_FLOAT_EQ(alive("EnemyDeathEffect").back()->transform().localScale().x, 4) << "DeadEffectScale";
        w.stepSeconds(1);
    }
}

struct Breaker {
    const char* name;
    std::string object;  // an object named "Breaker", hidden until shown on the rock at (4, 1.5); "" = a burst
};
void PrintTo(const Breaker& b, std::ostream* os) { *os << b.name; }

class Boss005RockBreak : public Boss005Rules, public ::testing::WithParamInterface<Breaker> {};

TEST_P(Boss005RockBreak, BreaksTheRockAtOnceWithoutAFlash) {
    loadGolem(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0)", true, GetParam().object);
    call("RockRaise");
    w.step();
    ASSERT_NE(rock(), nullptr);
    rockHP() = 5000;  // far more than any bullet count
    const int effects = countNamed("EnemyDeathEffect");
    if (GetParam().object.empty()) {
        spawn("EnergyBurst", {4, 1.5f, 0});
    } else {
        ASSERT_NE(w.findIncludingInactive("Breaker"), nullptr);
        w.findIncludingInactive("Breaker")->setActive(true);
    }
    bool flashed = false;
    const int broke = stepUntil(
        [&] {
            if (rock() && rockFlash() > 0) flashed = true;
            return rock() == nullptr;
        },
        6);
    EXPECT_GT(broke, 0);
    EXPECT_FALSE(flashed);
    EXPECT_EQ(countNamed("EnemyDeathEffect"), effects + 1);
    EXPECT_EQ(alive("Boss005RockDebris").size(), 1u) << "its debris, once";
}

INSTANTIATE_TEST_SUITE_P(
    Breakers, Boss005RockBreak,
    ::testing::Values(
        Breaker{"EnergyBurst", ""},
        Breaker{"EnemyBody", R"({"name": "Breaker", "active": false, "tag": "Enemy", "layer": "Enemy", "position": [4.5, 1.5], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1]}]})"},
        Breaker{"ClearSweep", R"({"name": "Breaker", "active": false, "tag": "ClearBulletBox", "layer": "Trigger", "position": [4, 1.5], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true, "size": [6, 6]}]})"}),
    [](const ::testing::TestParamInfo<Breaker>& i) { return std::string(i.param.name); });

TEST_F(Boss005Rules, TheCurtainDropsSevenBouldersAboveTheRaisePointAndARockStopsTheMiddleOne) {
    loadGolem(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0)", true);
    call("RockRaise");
    w.step();
    const int sounds = oneShots("sfx_fire_shot") + oneShots("sfx_ground_strike");
    call("Attack001");
    const std::vector<engine::GameObject*> boulders = alive("Boss005Boulder");
    ASSERT_EQ(boulders.size(), 7u);
    const float offsets[][2] = {{-9, 17}, {-5.5f, 19}, {-3.2f, 15}, {0, 20}, {3.2f, 16}, {5.5f, 21}, {9, 18}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_NEAR(boulders[i]->transform().position().x, 4 + offsets[i][0], 1e-4f) << i;
        EXPECT_NEAR(boulders[i]->transform().position().y, 1.5f + offsets[i][1], 1e-4f) << i;
        EXPECT_NEAR(std::fabs(boulders[i]->transform().rotation().zDegrees()), 180, 1e-3f) << i;
    }
    EXPECT_EQ(oneShots("sfx_fire_shot") + oneShots("sfx_ground_strike"), sounds) << "the curtain makes no sound of its own";
    // They fall; the one above the rock ends on its top (y 3), the others at the floor.
    // By handle: the boulder's object is freed once it is removed.
    const engine::ObjectRef middle(boulders[3]);
    float lastY = middle->transform().position().y;
    for (int i = 0; i < 60 * 6 && middle && !middle->isDestroyed(); ++i) {
        lastY = middle->transform().position().y;
        w.step();
    }
    EXPECT_TRUE(!middle || middle->isDestroyed());
    EXPECT_GT(lastY, 3.0f);
    EXPECT_LT(lastY, 4.0f);
    EXPECT_NE(rock(), nullptr) << "a boulder does not break the rock";
}

TEST_F(Boss005Rules, TheChargeCrossesTheArenaSmashingARockAndEndsInAGroundStrike) {
    loadGolem(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0)");
    const float home = bossAt().x;
    enterArena();
    holdIn(60);  // the rock rises at 0.6 s into the battle
    ASSERT_NE(rock(), nullptr);
    rockHP() = 5000;
    const int strikes = oneShots("sfx_ground_strike");
    // The crouch starts at 8.6 s; nothing moves before the run at 9.4 s.
    holdIn(60 * 9 - 60 + 18);
    EXPECT_EQ(body().currentStateName(), "Charge");
    EXPECT_NEAR(bossAt().x, home, 0.05f);
    EXPECT_NE(rock(), nullptr);
    const int dashes = oneShots("sfx_dash");
    holdIn(60);  // 10.3 s: well past the rock at x 4
    EXPECT_EQ(body().currentStateName(), "Run");
    EXPECT_EQ(oneShots("sfx_dash"), dashes + 1);
    EXPECT_EQ(rock(), nullptr) << "the golem's body broke the rock";
    EXPECT_EQ(alive("Boss005RockDebris").size(), 1u);
    holdIn(40);  // 10.97 s: the far end, the fists down, the camera shaking
    EXPECT_NEAR(bossAt().x, home - 21, 0.05f);
    EXPECT_TRUE(object("Main Camera").getComponent<game::CameraController>()->isShaking());
    EXPECT_EQ(oneShots("sfx_ground_strike"), strikes + 1);
    holdIn(60 * 4);  // 15 s: home again, facing left
    EXPECT_NEAR(bossAt().x, home, 0.05f);
    EXPECT_FLOAT_EQ(boss()->transform().localScale().x, 1);
}

TEST_F(Boss005Rules, TheShotFliesAtThePlayerWithItsSound) {
    loadGolem(R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0)", true);
    w.step();
    call("Attack002");
    const std::vector<engine::GameObject*> shots = alive("Boss005Shot");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(oneShots("sfx_fire_shot"), 1);
    const engine::Transform& muzzle = boss()->transform().find("Muzzle")->transform();
    EXPECT_NEAR(shots[0]->transform().rotation().zDegrees(), muzzle.rotation().zDegrees(), 0.01f);
    const engine::Vec3 toPlayer = object("Player_root").transform().position() - muzzle.position();
    const engine::Vec3 up = shots[0]->transform().rotation().rotate({0, 1, 0});
    EXPECT_GT((up.x * toPlayer.x + up.y * toPlayer.y) / std::hypot(toPlayer.x, toPlayer.y), 0.999f);
}

}  // namespace
}  // namespace boss_test
