/*
 * Runs an enemy and two of its shots in stages that lack what they depend on: a player, a
 * renderer, effect templates, a DamageValue. The tests load their own bare JSON scenes instead of
 * the fixture's stage, step the world, and then check both the fate of the object and how often a
 * message stands in the captured log. The fixture raises expectEnemyFaults after the base SetUp,
 * because TearDown would otherwise fail the test on the very messages provoked here.
 */
#include <gtest/gtest.h>

#include <string>

#include "enemy_fixture.hpp"
#include "engine/core/handle.hpp"
#include "game/enemies/enemy001.hpp"
#include "game/enemies/enemy_bullet001.hpp"
#include "game/enemies/enemy_bullet006.hpp"

using engine::ObjectRef;

namespace enemy_test {
namespace {

class EnemyFaultTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        expectEnemyFaults = true;
    }
};

TEST_F(EnemyFaultTest, AWalkerWithoutPlayerRendererOrTemplatesReportsEachOnceAndStillDies) {
    w.load(R"({"objects": [{"name": "Lost", "tag": "Enemy", "components": [
        {"type": "BoxCollider2D", "isTrigger": true},
        {"type": "Enemy001", "HP": 1, "FindDistance": 5}]},
        {"name": "Burst", "tag": "EnergyBurst", "position": [30, 0],
         "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "isTrigger": true}]}]})");
    ObjectRef lost(w.find("Lost"));
    w.step(5);
    ASSERT_TRUE(lost) << "HP 1: alive, only its steps that need the player are skipped";
    EXPECT_EQ(logs.countContaining("object \"Lost\", Enemy001.creation: no active object named \"Player_root\""), 1);
    // One message after five frames: a repeated fault is logged a single time. The base SetUp
    // clears that memory, so an earlier test cannot swallow a message counted here.
    EXPECT_EQ(logs.countContaining("object \"Lost\", Enemy001.notice"), 1);
    EXPECT_EQ(logs.countContaining("Enemy001.creation"), 1) << "one message for one missing player";
    // Compares the messages naming this scene with those naming any scene; equal counts mean that
    // no message names a different one.
    EXPECT_EQ(logs.countContaining("scene \"test.json\""), logs.countContaining("scene \""))
        << "every message names the scene";

    // A burst without a DamageValue flashes (no renderer: reported) and costs nothing.
    w.find("Burst")->transform().setPosition({0, 0, 0});
    w.step(3);
    EXPECT_EQ(logs.countContaining("Enemy001.burst hit: \"Burst\" tagged \"EnergyBurst\" has no DamageValue"), 1);
    EXPECT_EQ(logs.countContaining("Enemy001.hit flash: EnemyRenderer names no SpriteRenderer"), 1);
    EXPECT_FLOAT_EQ(w.find("Lost")->getComponent<game::Enemy001>()->HP, 1);

    w.find("Lost")->getComponent<game::Enemy001>()->HP = 0;
    w.step();
    EXPECT_FALSE(lost);
    EXPECT_EQ(logs.countContaining("Enemy001.death: DeathEffect names no template"), 1);
    EXPECT_EQ(logs.countContaining("Enemy001.death: Deadbody names no template"), 1);
    EXPECT_EQ(logs.countContaining("Enemy001.death: the player object \"Player_root\" does not exist"), 1);
}

TEST_F(EnemyFaultTest, AHomingShotWithoutAPlayerFliesStraight) {
    w.load(R"({"objects": []})");
    engine::GameObject* b = spawn("EnemyBullet006", {0, 0, 0}, engine::Quat::fromZ(20));
    w.step(10);
    EXPECT_NEAR(b->transform().rotation().zDegrees(), 20, 1e-3f);
    EXPECT_EQ(logs.countContaining("EnemyBullet006.homing: the player object \"Player_root\" does not exist"), 1);
}

TEST_F(EnemyFaultTest, AShotWithABrokenEffectIsStillRemoved) {
    w.load(R"({"objects": []})");
    engine::GameObject* b = spawn("EnemyBullet001", {0, 0, 0});
    b->getComponent<game::EnemyBullet001>()->DestroyEffect = engine::TemplateRef("NoSuchEffect");
    // 0.1 s is 6 frames at 60 a second, so the 10 steps below run past the end of the shot's life.
    b->getComponent<game::EnemyBullet001>()->AliveTime = 0.1f;
    ObjectRef ref(b);
    w.step(10);
    EXPECT_FALSE(ref);
    EXPECT_EQ(logs.countContaining("DestroyEffect template \"NoSuchEffect\" could not be created"), 1);
}

}  // namespace
}  // namespace enemy_test
