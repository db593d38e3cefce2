/*
 * Tests the basic walking enemy: noticing and chasing the player, being hurt by bullets, bursts
 * and hazards, and dying with an effect, a corpse and one credited kill. Most tests place one
 * enemy named Walker with FindDistance and Speed at 0, so it stands still and any shift in x comes
 * from the hit. Damage is delivered through real contacts, by shooting or by moving a parked
 * object onto the enemy, and the tests then step until HP changes or the enemy is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemy_fixture.hpp"
#include "engine/core/handle.hpp"
#include "game/enemies/enemy001.hpp"
#include "game/enemies/enemy_pattern.hpp"
#include "game/player/damage_value.hpp"

using engine::GameObject;
using engine::ObjectRef;
using game::Enemy001;

namespace enemy_test {
namespace {

// Length of one frame step, used to turn speeds into expected distances: speed 3 over 30 frames
// gives 1.5 units.
constexpr float kDt = 1.0f / 60.0f;

// Builds the scene text for one enemy at floor height. The fields are pasted in as raw JSON
// members after the type and must not be empty, or a trailing comma would remain. The object name
// is fixed because the fixture below looks it up.
std::string enemyAt(float x, const std::string& fields, const char* tmpl = "Enemy001") {
    return placed("Walker", tmpl, x, 0, R"({"type": "Enemy001", )" + fields + "}");
}

class Enemy001Test : public EnemyTest {
protected:
    // These helpers search by name on each call, so they must not be used once the enemy is dead;
    // tests that kill it keep an ObjectRef instead.
    GameObject& walker() { return object("Walker"); }
    Enemy001& enemy() { return component<Enemy001>("Walker"); }
    float walkerX() { return walker().transform().position().x; }
};

// The enemy stands at x = 0, so playerDx is also the player's x.
struct NoticeCase {
    float playerDx;
    float playerHeight;
    bool noticed;
};

class Enemy001Notice : public Enemy001Test, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(Enemy001Notice, ByHorizontalDistanceOnly) {
    const NoticeCase& c = GetParam();
    StageSetup s;
    s.playerX = c.playerDx;
    s.playerY = c.playerHeight;
    s.playerFloats = true;
    // Speed 0 keeps a noticing enemy from walking, so the distance stays exactly at the tested
    // limit.
    s.objects = enemyAt(0, R"("FindDistance": 4, "Speed": 0)");
    load(s);
    w.step(3);
    EXPECT_EQ(enemy().FindPlayer, c.noticed);
    // Noticing turns it toward the player (here to its right); unnoticed it keeps facing left.
    EXPECT_EQ(walker().transform().localScale().x, c.noticed ? -1.0f : 1.0f);
}

// The limit itself counts: 4.0 is noticed and 4.01 is not. The player 30 units up would be far out
// of reach by straight-line distance, and so would the one at (2, 12), about 12.2 away, yet both
// are noticed.
INSTANTIATE_TEST_SUITE_P(Distances, Enemy001Notice,
                         ::testing::Values(NoticeCase{4.0f, 0.7f, true}, NoticeCase{4.0f, 30.0f, true},
                                           NoticeCase{4.01f, 0.7f, false}, NoticeCase{4.01f, -20.0f, false},
                                           NoticeCase{2.0f, 12.0f, true}),
                         [](const testing::TestParamInfo<NoticeCase>& i) { return "case" + std::to_string(i.index); });

TEST_F(Enemy001Test, ChasesTowardThePlayerAndTurnsWhenThePlayerCrossesOver) {
    StageSetup s;
    s.playerX = 6;
    s.playerY = 3;  // above its head, so the two never touch
    s.playerFloats = true;
    s.objects = enemyAt(0, R"("FindDistance": 8, "Speed": 3)");
    load(s);
    const float x0 = walkerX();
    w.step(30);
    // It walks 1.5 units from the first frame on, without speeding up, and is still left of the
    // player at 6.
    EXPECT_NEAR(walkerX(), x0 + 3 * 30 * kDt, 1e-3f);
    EXPECT_EQ(walker().transform().localScale().x, -1.0f) << "faces right while the player is on its right";

    movePlayer(walkerX() - 5, 3);
    const float x1 = walkerX();
    w.step(20);
    // One unit to the left; the player was put 5 away, so the enemy doesn't reach it and turn
    // again.
    EXPECT_NEAR(walkerX(), x1 - 3 * 20 * kDt, 1e-3f);
    EXPECT_EQ(walker().transform().localScale().x, 1.0f);

    // Level with the player: it neither moves nor turns.
    movePlayer(walkerX(), 3);
    const float x2 = walkerX();
    w.step(10);
    EXPECT_NEAR(walkerX(), x2, 1e-4f);
    EXPECT_EQ(walker().transform().localScale().x, 1.0f);

    // Out of reach it waits where it is.
    movePlayer(walkerX() + 8.5f, 3);
    const float x3 = walkerX();
    w.step(20);
    EXPECT_NEAR(walkerX(), x3, 1e-4f);
    EXPECT_FALSE(enemy().FindPlayer);
}

TEST_F(Enemy001Test, StandsOnTheFloorAndWalksAlongIt) {
    StageSetup s;
    s.playerX = 7;
    s.objects = placed("Walker", "Enemy001", 0, 2, R"({"type": "Enemy001", "FindDistance": 9, "Speed": 3})");
    load(s);
    w.step(90);
    EXPECT_NEAR(walker().transform().position().y, 0.0f, 0.05f) << "dropped onto the floor and stays on it";
    // 90 frames at speed 3 allow at most 4.5 units, so 3 leaves slack for the drop from y = 2 and
    // still shows steady walking.
    EXPECT_GT(walkerX(), 3.0f);
}

struct KnockCase {
    float playerDx;  // player x minus enemy x
    // Signed shift in x, where positive means to the right.
    float expectedShift;
};

class Enemy001KnockBack : public Enemy001Test, public ::testing::WithParamInterface<KnockCase> {};

TEST_P(Enemy001KnockBack, PushesAwayFromThePlayer) {
    StageSetup s;
    s.playerX = GetParam().playerDx;
    s.playerY = 6;  // out of touch, but its x is what counts
    s.playerFloats = true;
    // HP 100 keeps the enemy alive after the hit, so its position can still be read.
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0, "HP": 100, "HitBack": 0.4)");
    load(s);
    w.step(30);  // settled on the floor
    const float before = walkerX();
    shootAt({before, 0.5f, 0});
    ASSERT_GT(stepUntil([&] { return enemy().HP < 100; }), 0);
    // The wait ends in the first frame that shows lost HP, so the whole HitBack must be applied at
    // once as a distance, not spread over later frames as a speed.
    EXPECT_NEAR(walkerX() - before, GetParam().expectedShift, 1e-3f);
}

// A player exactly level with the enemy counts as being on its left, so the enemy is pushed right
// by 0.4.
INSTANTIATE_TEST_SUITE_P(PlayerSide, Enemy001KnockBack,
                         ::testing::Values(KnockCase{-3, 0.4f}, KnockCase{0, 0.4f}, KnockCase{3, -0.4f}),
                         [](const testing::TestParamInfo<KnockCase>& i) {
                             return i.param.playerDx < 0 ? "PlayerLeft" : i.param.playerDx > 0 ? "PlayerRight" : "PlayerLevel";
                         });

TEST_F(Enemy001Test, ABulletCostsThePlayersCurrentBulletDamage) {
    StageSetup s;
    s.playerX = -6;
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0, "HP": 10, "HitBack": 0)");
    load(s);
    EXPECT_FLOAT_EQ(enemy().BulletDamage, player().BulletDamage) << "copied when the stage starts";
    // Changed after the enemy took its copy, so the hit must read the player's value anew: 10 -
    // 2.5 = 7.5. With the old copy the later check on enemy().BulletDamage would fail.
    player().BulletDamage = 2.5f;
    shootAt({0, 0.5f, 0});
    ASSERT_GT(stepUntil([&] { return enemy().HP < 10; }), 0);
    EXPECT_FLOAT_EQ(enemy().HP, 7.5f);
    EXPECT_FLOAT_EQ(enemy().BulletDamage, 2.5f);

    player().BulletDamage = 4;
    shootAt({0, 0.5f, 0});
    ASSERT_GT(stepUntil([&] { return enemy().HP < 7.5f; }), 0);
    // A second change is picked up as well: 7.5 - 4 = 3.5.
    EXPECT_FLOAT_EQ(enemy().HP, 3.5f);
}

TEST_F(Enemy001Test, ABurstCostsItsDamageValueAndFlashesWithoutKnockBack) {
    StageSetup s;
    s.playerX = -6;
    // HitBack is 1 here, so a knock-back applied by mistake would show as a full unit of shift.
    // The burst waits at x = 30, away from the enemy, until the test moves it.
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0, "HP": 100, "HitBack": 1)") +
                R"(, {"name": "Burst", "tag": "EnergyBurst", "layer": "PlayerBullet", "position": [30, 0.5],
                      "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                                     {"type": "CircleCollider2D", "isTrigger": true, "radius": 1},
                                     {"type": "DamageValue", "AttackDamageValue": 35}]})";
    load(s);
    w.step(10);
    const float before = walkerX();
    object("Burst").transform().setPosition({before, 0.5f, 0});
    ASSERT_GT(stepUntil([&] { return enemy().HP < 100; }), 0);
    // 100 minus the burst's own 35; the player's bullet damage plays no part.
    EXPECT_FLOAT_EQ(enemy().HP, 65);
    EXPECT_FLOAT_EQ(flashAlpha(walker()), 0.5f);
    EXPECT_NEAR(walkerX(), before, 1e-3f);
}

TEST_F(Enemy001Test, TheHitFlashLastsTwoFrameStepsAndASecondHitRestartsIt) {
    StageSetup s;
    s.playerX = -6;
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0, "HP": 100, "HitBack": 0)");
    load(s);
    EXPECT_FLOAT_EQ(flashAlpha(walker()), 0);
    shootAt({0, 0.5f, 0});
    ASSERT_GT(stepUntil([&] { return enemy().HP < 100; }), 0);
    EXPECT_FLOAT_EQ(flashAlpha(walker()), 0.5f) << "first frame step: 1/60 s counted";
    w.step();
    EXPECT_FLOAT_EQ(flashAlpha(walker()), 0) << "second frame step: 2/60 s >= 0.03 s";
    EXPECT_EQ(walker().getComponent<engine::SpriteRenderer>()->color, (engine::Color{1, 1, 1, 1}))
        << "the sprite's own colour is left alone";

    // Hit again, and once more in the very next frame step: the count starts over, so the
    // flash is still on where the first count would have ended it.
    shootAt({0, 0.5f, 0});
    // A bullet costs 1 here, so the first hit left 99 and this waits for the second, which leaves
    // 98.
    ASSERT_GT(stepUntil([&] { return enemy().HP < 99; }), 0);
    shootAt({0, 0.5f, 0});
    w.runFrame(0.02f);  // a frame long enough to hold a physics step for the second hit
    ASSERT_FLOAT_EQ(enemy().HP, 97) << "the third bullet landed in this frame";
    // The second hit had already counted 1/60 s. Without a restart this frame would bring it to
    // about 0.037 s, past the 0.03 s limit, and the flash would be off. Restarted, the count is
    // 0.02 s and the flash stays on; the next step takes it past the limit.
    EXPECT_FLOAT_EQ(flashAlpha(walker()), 0.5f);
    w.step();
    EXPECT_FLOAT_EQ(flashAlpha(walker()), 0);
}

struct HazardCase {
    const char* tag;
    const char* layer;
    bool hurts;
};

class Enemy001Hazard : public Enemy001Test, public ::testing::WithParamInterface<HazardCase> {};

TEST_P(Enemy001Hazard, TakesHazardDamageWithoutFlashOrKnockBack) {
    const HazardCase& c = GetParam();
    StageSetup s;
    s.playerX = -6;
    // HP is above the hazard damage, so the enemy survives and its flash and position can be
    // checked.
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0, "HP": 2000000, "HitBack": 1)") +
                R"(, {"name": "Hazard", "tag": ")" + c.tag + R"(", "layer": ")" + c.layer + R"(", "position": [30, 0.5],
                      "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]}]})";
    load(s);
    w.step(10);
    const float before = walkerX();
    object("Hazard").transform().setPosition({before, 0.5f, 0});
    w.step(4);
    // The hazard overlaps for several frames but is charged once: 2000000 - 999999 = 1000001. Both
    // numbers fit a float exactly.
    EXPECT_FLOAT_EQ(enemy().HP, c.hurts ? 2000000.0f - 999999.0f : 2000000.0f);
    EXPECT_FLOAT_EQ(flashAlpha(walker()), 0);
    EXPECT_NEAR(walkerX(), before, 1e-3f);
}

// The last three tags must leave HP alone even though their colliders are triggers too. Tags
// double as test names, so each may appear once and must be a valid GoogleTest name.
INSTANTIATE_TEST_SUITE_P(Tags, Enemy001Hazard,
                         ::testing::Values(HazardCase{"Trap", "Default", true}, HazardCase{"Water", "Water", true},
                                           HazardCase{"EnemyBullet", "Default", false},
                                           HazardCase{"Enemy", "Default", false},
                                           HazardCase{"ClearBulletBox", "Default", false}),
                         [](const testing::TestParamInfo<HazardCase>& i) { return std::string(i.param.tag); });

TEST_F(Enemy001Test, WaterKillsAtTheNextFrameStepWithEffectCorpseAndOneKill) {
    StageSetup s;
    s.playerX = -8;
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0, "HP": 3)") +
                R"(, {"name": "Pool", "tag": "Water", "layer": "Water", "position": [30, 0.5],
                      "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]}]})";
    load(s);
    w.step(10);
    ObjectRef enemyRef(&walker());
    // Copied before the death, because the effect and the corpse are compared with this place
    // after the enemy is gone.
    const engine::Vec3 at = walker().transform().position();
    ASSERT_EQ(player().KillMonsters, 0);
    object("Pool").transform().setPosition({at.x, 0.5f, 0});
    // The frame whose physics step brings the contact runs the death in its own frame step.
    int frames = stepUntil([&] { return !enemyRef; });
    ASSERT_GT(frames, 0);
    // Allows one frame of slack for a frame without a physics step.
    EXPECT_LE(frames, 2);
    EXPECT_EQ(player().KillMonsters, 1);
    ASSERT_EQ(countNamed("EnemyDeathEffect"), 1);
    ASSERT_EQ(countNamed("Deadbody001"), 1);
    GameObject* fx = w.find("EnemyDeathEffect");
    EXPECT_EQ(fx->transform().localScale(), (engine::Vec3{3, 3, 1}));
    EXPECT_NEAR(fx->transform().position().x, at.x, 1e-3f);
    GameObject* corpse = w.find("Deadbody001");
    EXPECT_NEAR(corpse->transform().position().x, at.x, 1e-3f);
    EXPECT_EQ(corpse->transform().localScale(), (engine::Vec3{1, 1, 1})) << "the template's own scale";
}

TEST_F(Enemy001Test, HPOfExactlyZeroKills) {
    StageSetup s;
    s.playerX = -6;
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0, "HP": 2, "HitBack": 0)");
    load(s);
    // Damage equal to HP gives 2 - 2 = 0, which tells a test for "zero or less" from one for
    // "below zero".
    player().BulletDamage = 2;
    ObjectRef enemyRef(&walker());
    shootAt({walkerX(), 0.5f, 0});
    ASSERT_GT(stepUntil([&] { return !enemyRef; }), 0);
    EXPECT_EQ(player().KillMonsters, 1);
}

TEST_F(Enemy001Test, SeveralLethalHitsInOneStepCreditOneKillPerEnemy) {
    StageSetup s;
    s.playerX = -8;
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0, "HP": 1, "HitBack": 0)") + "," +
                placed("Other", "Enemy001", 4, 0, R"({"type": "Enemy001", "FindDistance": 0, "Speed": 0, "HP": 1})");
    load(s);
    w.step(10);
    // Three bullets per enemy, each enough to kill, are placed together. Counting per hit would
    // give six kills and six corpses instead of two of each.
    for (float dy : {0.3f, 0.5f, 0.7f}) {
        shootAt({0, dy, 0});
        shootAt({4, dy, 0});
    }
    w.step(5);
    EXPECT_EQ(w.find("Walker"), nullptr);
    EXPECT_EQ(w.find("Other"), nullptr);
    EXPECT_EQ(player().KillMonsters, 2);
    EXPECT_EQ(countNamed("Deadbody001"), 2);
}

TEST_F(Enemy001Test, ADeathRunTwiceBeforeTheRemovalCreditsOneKill) {
    // Kinds that test HP right after each damage can run their death more than once in a
    // physics step; only the kill is guarded.
    StageSetup s;
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0, "HP": 5)");
    load(s);
    // Both calls come before any step. The enemy is still there for the second one, since its
    // removal waits until the world is stepped.
    game::EnemyPattern::die(enemy(), {});
    game::EnemyPattern::die(enemy(), {});
    EXPECT_EQ(player().KillMonsters, 1);
    // The effects of a death are repeated by the second call, so two corpses are expected beside
    // the single kill.
    EXPECT_EQ(countNamed("Deadbody001"), 2);
    w.step();
    EXPECT_EQ(w.find("Walker"), nullptr);
    EXPECT_EQ(player().KillMonsters, 1);
}

TEST_F(Enemy001Test, ThePlayerTouchingItLosesItsDamageValue) {
    StageSetup s;
    s.playerX = -6;
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0)");
    load(s);
    // Read from the enemy's template rather than written here, so changing that damage doesn't
    // break the test; the next check makes sure there is something to lose.
    const float damage = object("Walker").getComponent<game::DamageValue>()->AttackDamageValue;
    ASSERT_GT(damage, 0);
    const float hp = player().HP;
    const float enemyHP = enemy().HP;
    movePlayer(walkerX(), 0.7f);
    ASSERT_GT(stepUntil([&] { return player().HP < hp; }), 0);
    // Stops at the first loss of HP, so the drop must equal a single contact.
    EXPECT_FLOAT_EQ(player().HP, hp - damage);
    EXPECT_EQ(enemy().HP, enemyHP) << "touching the player costs the enemy nothing";
}

TEST_F(Enemy001Test, ThePlayersOwnGunKillsIt) {
    StageSetup s;
    s.playerX = -5;
    s.objects = enemyAt(0, R"("FindDistance": 0, "Speed": 0, "HP": 3)");
    load(s);
    ObjectRef enemyRef(&walker());
    w.stepSeconds(1.5f);  // past the start countdown
    player().ButtonShootDown();
    // Uses a longer limit than the other waits, because the player's shots have to cross 5 units
    // and the enemy has 3 HP.
    ASSERT_GT(stepUntil([&] { return !enemyRef; }, 600), 0);
    EXPECT_EQ(player().KillMonsters, 1);
}

}  // namespace
}  // namespace enemy_test
