// Moving enemies in broken scenes: a missing test point, route end, animator or template is
// reported once, naming the object and the step, and the enemy goes on with what it has.
#include <gtest/gtest.h>

#include <string>

#include "enemy_fixture.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/enemy006.hpp"
#include "game/enemies/enemy008.hpp"
#include "game/enemies/enemy012.hpp"

using engine::ObjectRef;

namespace enemy_test {
namespace {

// Each test breaks one or more references, then checks two things: the enemy's remaining
// behaviour, and a log count of exactly 1 for the message that names the object path, the
// component step and the missing reference.
class GroundEnemyFaults : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // Set after the base SetUp has run, so nothing done there can overwrite it.
        expectEnemyFaults = true;
    }
};

TEST_F(GroundEnemyFaults, ARouteFlierWithoutItsEndsHoversAndSaysWhichIsMissing) {
    StageSetup s;
    s.playerX = -20;
    // Only EndPoint is given, and it resolves to the sibling End. StartPoint is left unset, so the
    // report has to name that one.
    s.objects = R"({"name": "Route", "children": [{"name": "Flier", "tag": "Enemy", "position": [0, 3], "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "CircleCollider2D", "isTrigger": true},
        {"type": "DamageValue", "AttackDamageValue": 5},
        {"type": "Enemy006", "HP": 1, "MovingType": 0, "HorizontalSpeed": 3, "VerticalSpeed": 3,
         "EndPoint": "../End"}]}, {"name": "End", "position": [5, 5]}]})";
    load(s);
    w.step(30);
    // At speed 3, 30 steps of 1/60 s would carry a moving flier 1.5 units, far beyond this
    // tolerance.
    EXPECT_NEAR(object("Flier").transform().position().x, 0, 1e-4f);
    EXPECT_EQ(logs.countContaining("object \"Route/Flier\", Enemy006.Move: the reference \"StartPoint\" is missing"), 1);
    component<game::Enemy006>("Flier").HP = 0;
    // Taken while the flier still exists; the reference turns false once the step destroys it.
    ObjectRef flier(&object("Flier"));
    w.step();
    EXPECT_FALSE(flier) << "it still dies";
    EXPECT_EQ(player().KillMonsters, 1);
}

TEST_F(GroundEnemyFaults, APatrollerWithoutItsWallCheckWalksOnWithoutTurning) {
    StageSetup s;
    s.playerX = -20;
    s.objects = placed("Beetle", "Enemy005", 0, 0.55f, R"({"type": "Enemy005", "Speed": 3})");
    load(s);
    // Removed after loading, so the patroller starts from a complete template and loses the child
    // while in play.
    w.destroy(object("Beetle").transform().find("WallCheck"));
    const float x0 = object("Beetle").transform().position().x;
    w.step(30);
    // 3 units per second for 30 steps at 60 per second is 1.5 units to the left; a turn on the way
    // would leave it short of that.
    EXPECT_NEAR(object("Beetle").transform().position().x, x0 - 3 * 30 / 60.0f, 1e-3f);
    EXPECT_EQ(logs.countContaining("object \"Beetle\", Enemy005.BlockedCheck: the reference \"WallCheck\" is missing"),
              1);
}

TEST_F(GroundEnemyFaults, AHopperWithoutItsGroundCheckNeverLeapsAndOneWithoutAnimatorStillDoes) {
    StageSetup s;
    s.playerX = -4;
    // The player is in reach of both: 4 units from Frog against 8, and 10 from Mute against 12.
    // Distance therefore cannot explain a missing leap.
    s.objects = placed("Frog", "Enemy008", 0, 0, R"({"type": "Enemy008", "FindDistance": 8, "JumpTimer": 0.3})") + "," +
                placed("Mute", "Enemy008", 6, 0, R"({"type": "Enemy008", "FindDistance": 12, "JumpTimer": 0.2})");
    load(s);
    // Lost after its first ground test found the floor: it does not leap on that old answer.
    w.destroy(object("Frog").transform().find("GroundCheck"));
    object("Mute").getComponent<game::Enemy008>()->EnemyAnimator = {};
    bool frogLeapt = false, muteLeapt = false;
    for (int i = 0; i < 60; ++i) {
        w.step();
        // Latched on every step, because a leap may rise and land again before the loop ends. The
        // threshold of 1 ignores slight vertical motion.
        frogLeapt = frogLeapt || object("Frog").getComponent<engine::Rigidbody2D>()->velocity().y > 1;
        muteLeapt = muteLeapt || object("Mute").getComponent<engine::Rigidbody2D>()->velocity().y > 1;
    }
    EXPECT_FALSE(frogLeapt);
    EXPECT_TRUE(muteLeapt);
    EXPECT_EQ(logs.countContaining("object \"Frog\", Enemy008.LandingCheck: the reference \"groundCheck\" is missing"),
              1);
    EXPECT_EQ(logs.countContaining("object \"Mute\", Enemy008.LandingCheck: EnemyAnimator names no Animator"), 1);
}

TEST_F(GroundEnemyFaults, ABombWithoutItsBlastStillGoesOffAndCounts) {
    StageSetup s;
    s.playerX = -20;
    s.objects = placed("Bomb", "Enemy012", 0, 0, R"({"type": "Enemy012", "FindDistance": 0, "Bullet": ""})");
    load(s);
    ObjectRef bomb(&object("Bomb"));
    // Zeroed only after the reference is taken, so the single step below sets the bomb off.
    component<game::Enemy012>("Bomb").SelfDestructTime = 0;
    w.step();
    EXPECT_FALSE(bomb);
    EXPECT_EQ(countNamed("EnemyDeathEffect"), 1);
    // The test never lowers the bomb's HP, so this credit comes from its own detonation.
    EXPECT_EQ(player().KillMonsters, 1);
    EXPECT_EQ(logs.countContaining("object \"Bomb\", Enemy012.Attack: Bullet names no template"), 1);
}

}  // namespace
}  // namespace enemy_test
