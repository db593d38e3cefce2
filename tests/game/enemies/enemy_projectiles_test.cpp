/*
 * Spawns enemy projectiles in small stages and checks how they fly, what ends them and what they
 * leave behind. Fields are changed between the spawn and the next step, so the new values hold
 * from the shot's first frame, and distances are compared with speed times frames times kDt. Where
 * a shot is expected to end, an ObjectRef tells whether it is gone, since its raw pointer must not
 * be used after that, and counts of the named effect objects tell how it ended. Two parameterised
 * tables cover the stoppers and the hits on the player.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemy_fixture.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/scene_loader.hpp"
#include "game/enemies/enemy_bullet001.hpp"
#include "game/enemies/enemy_bullet006.hpp"
#include "game/enemies/enemy_bullet012.hpp"
#include "game/enemies/enemy_bullet014.hpp"
#include "game/player/damage_value.hpp"

using engine::GameObject;
using engine::ObjectRef;
using engine::Vec3;

namespace enemy_test {
namespace {

// Must equal the time one w.step() advances, because expected distances are worked out as speed *
// frames * kDt.
constexpr float kDt = 1.0f / 60.0f;

// Up direction of an object, in the view plane.
engine::Vec2 upOf(const GameObject& go) { return go.transform().rotation().rotate({0, 1, 0}).xy(); }

// The cross product over the dot product gives the signed angle, so neither vector needs unit
// length. Up (0, 1) against right (1, 0) gives atan2(-1, 0), whose absolute value is a right
// angle. The result runs from 0 to pi.
float angleBetween(engine::Vec2 a, engine::Vec2 b) {
    return std::fabs(std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y));
}

class ProjectileTest : public EnemyTest {
protected:
    // The player parked far away, floating, unless a test brings it close.
    void loadStage(const std::string& objects = "", float playerX = -30, float playerY = 10) {
        // The player must float here: at the default height of 10 it would otherwise fall during
        // the test, and homing shots would get a moving target. load() also steps one frame, so
        // shots spawned afterwards meet a running stage.
        StageSetup s;
        s.playerX = playerX;
        s.playerY = playerY;
        s.playerFloats = true;
        s.objects = objects;
        load(s);
    }
};

TEST_F(ProjectileTest, StraightShotFliesAlongItsUpDirectionAndExpires) {
    loadStage();
    // Turned -90 degrees its up direction is the world's right.
    GameObject* b = spawn("EnemyBullet001", {0, 5, 0}, engine::Quat::fromZ(-90));
    auto* c = b->getComponent<game::EnemyBullet001>();
    ASSERT_EQ(c->PathType, 2);
    ObjectRef ref(b);
    w.step(30);
    EXPECT_NEAR(b->transform().position().x, c->BulletSpeed * 30 * kDt, 1e-3f);
    EXPECT_NEAR(b->transform().position().y, 5, 1e-3f);

    // Rounded up to whole frames. The checks below keep two frames clear of this number on both
    // sides, so float rounding in AliveTime * 60 cannot upset them.
    const int lifeFrames = static_cast<int>(std::ceil(c->AliveTime * 60));
    // 30 frames are already flown, so this ends two frames before the lifetime does. A lifetime of
    // 2 s is 120 frames: 30 + 88 = 118 here and 122 after the later four. The template's lifetime
    // must exceed 32 frames for the count to stay positive.
    w.step(lifeFrames - 32);
    ASSERT_TRUE(ref) << "still flying just before its lifetime ends";
    const float lastX = b->transform().position().x;
    const float speed = c->BulletSpeed;
    w.step(4);
    EXPECT_FALSE(ref);
    ASSERT_EQ(countNamed("EnemyBulletDestroyEffect"), 1);
    GameObject* fx = w.find("EnemyBulletDestroyEffect");
    // The exact frame of expiry is left open within the four steps, so the effect may stand
    // anywhere from the last seen position to four frames of flight beyond it.
    EXPECT_GE(fx->transform().position().x, lastX);
    EXPECT_LE(fx->transform().position().x, lastX + speed * 4 * kDt) << "where it was when it expired";
    EXPECT_NEAR(fx->transform().rotation().zDegrees(), 0, 1e-3f) << "the expiry effect is unrotated";
}

TEST_F(ProjectileTest, PushedShotAcceleratesToTheLeftAndKeepsItsHeight) {
    loadStage();
    GameObject* b = spawn("EnemyBullet001Push", {0, 5, 0}, engine::Quat::fromZ(180));  // facing plays no part
    ASSERT_EQ(b->getComponent<game::EnemyBullet001>()->PathType, 0);
    auto* rb = b->getComponent<engine::Rigidbody2D>();
    w.step(30);
    const float v1 = rb->velocity().x;
    const float x1 = b->transform().position().x;
    w.step(30);
    const float v2 = rb->velocity().x;
    EXPECT_LT(v1, 0);
    // Both speeds are negative, so less means faster to the left. A steady push doubles the speed
    // between frame 30 and frame 60: -3 would become about -6, well below the limit of -5.4, while
    // a shot coasting at -3 would fail.
    EXPECT_LT(v2, v1 * 1.8f) << "the push keeps adding speed";
    EXPECT_LT(b->transform().position().x, x1);
    EXPECT_NEAR(b->transform().position().y, 5, 1e-3f);
}

TEST_F(ProjectileTest, LobbedShotRisesFallsAndDriftsLeftAtItsSpeed) {
    loadStage();
    GameObject* b = spawn("EnemyBullet001Lob", {0, 5, 0});
    auto* c = b->getComponent<game::EnemyBullet001>();
    ASSERT_EQ(c->PathType, 1);
    auto* rb = b->getComponent<engine::Rigidbody2D>();
    w.step();
    EXPECT_FLOAT_EQ(rb->velocity().y, c->BulletSpeed) << "launched upward at its first frame step";
    float top = 5;
    int frames = 1;
    // 150 frames bound the loop in case the shot never comes down; the height check after it then
    // fails.
    while (frames < 150) {
        w.step();
        ++frames;
        top = std::max(top, b->transform().position().y);
        // The first ten frames are exempt, so the shot cannot end the loop while it is still close
        // to its launch height.
        if (frames > 10 && b->transform().position().y < 5) break;
    }
    EXPECT_NEAR(b->transform().position().x, -c->BulletSpeed * frames * kDt, 1e-3f);
    const float g = 9.81f * rb->gravityScale;
    // The rise of a body thrown upward at v is v * v / (2 * g). A speed of 6 at gravity scale 1
    // gives 36 / 19.62, about 1.83. The tolerance covers the difference between this formula and
    // motion in frame steps.
    EXPECT_NEAR(top - 5, c->BulletSpeed * c->BulletSpeed / (2 * g), 0.15f);
    EXPECT_LT(b->transform().position().y, 5.0f) << "came back down within two seconds";
}

// What stops which projectile. The stopper is a kinematic object (so that even a projectile
// without a body of its own meets it) moved onto the projectile.
struct StopCase {
    // Template name of the projectile to spawn; also the first half of the test's name.
    const char* projectile;
    const char* tag;
    // True gives the stopper a solid collider, false a trigger, so both kinds of contact are
    // covered.
    bool solid;
    // Whether the projectile must be gone three frames after the stopper was put on it.
    bool stopped;
};

// GoogleTest needs a distinct name for each case, made of letters, digits and underscores. A
// projectile and tag pair may therefore stand in the table only once.
std::string describe(const testing::TestParamInfo<StopCase>& i) {
    return std::string(i.param.projectile) + "_" + i.param.tag;
}

class ProjectileStoppers : public ProjectileTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ProjectileStoppers, EndOnlyOnTheirStoppers) {
    const StopCase& c = GetParam();
    loadStage(std::string(R"({"name": "Stopper", "tag": ")") + c.tag + R"(", "position": [20, 20],
               "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                              {"type": "BoxCollider2D", "isTrigger": )" + (c.solid ? "false" : "true") +
               R"(, "size": [2, 2]}]})");
    GameObject* b = spawn(c.projectile, {0, 6, 0});
    ObjectRef ref(b);
    // The stopper is loaded at (20, 20), clear of the spawn point, and moved only now. Its 2 by 2
    // box then covers x -1 to 1 and y 5 to 7, so the contact arises in the steps that follow.
    object("Stopper").transform().setPosition({0, 6, 0});
    w.step(3);
    EXPECT_EQ(!ref, c.stopped);
    // The damage area is named apart because it leaves no effect however it ends; for the others
    // the destroy effect goes with being stopped.
    const bool leavesEffect = c.stopped && std::string(c.projectile) != "EnemyBullet012";
    EXPECT_EQ(countNamed("EnemyBulletDestroyEffect"), leavesEffect ? 1 : 0);
    // The hit effect belongs to contact with the player, who is parked far away here.
    EXPECT_EQ(countNamed("EnemyBulletHitEffect"), 0);
}

// The straight, homing and accelerating shots end on walls, while the pushed and lobbed ones pass
// through them. These five all end on Box, ClearBulletBox and EnergyBurst, and the damage area
// ends on none of the four tags. The rows for Enemy and Trap check that a contact as such does not
// end a shot.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectileStoppers,
    ::testing::Values(
        StopCase{"EnemyBullet001", "Wall", true, true}, StopCase{"EnemyBullet001", "ClearBulletBox", false, true},
        StopCase{"EnemyBullet001", "Box", true, true}, StopCase{"EnemyBullet001", "EnergyBurst", false, true},
        StopCase{"EnemyBullet001", "Enemy", false, false}, StopCase{"EnemyBullet001", "Trap", false, false},
        StopCase{"EnemyBullet001Push", "Wall", true, false}, StopCase{"EnemyBullet001Push", "Box", true, true},
        StopCase{"EnemyBullet001Push", "ClearBulletBox", false, true},
        StopCase{"EnemyBullet001Push", "EnergyBurst", false, true},
        StopCase{"EnemyBullet001Lob", "Wall", true, false}, StopCase{"EnemyBullet001Lob", "Box", true, true},
        StopCase{"EnemyBullet001Lob", "ClearBulletBox", false, true},
        StopCase{"EnemyBullet001Lob", "EnergyBurst", false, true},
        StopCase{"EnemyBullet006", "Wall", true, true}, StopCase{"EnemyBullet006", "ClearBulletBox", false, true},
        StopCase{"EnemyBullet006", "Box", true, true}, StopCase{"EnemyBullet006", "EnergyBurst", false, true},
        StopCase{"EnemyBullet006", "Enemy", false, false},
        StopCase{"EnemyBullet014", "Wall", true, true}, StopCase{"EnemyBullet014", "ClearBulletBox", false, true},
        StopCase{"EnemyBullet014", "Box", true, true}, StopCase{"EnemyBullet014", "EnergyBurst", false, true},
        StopCase{"EnemyBullet014", "Enemy", false, false},
        StopCase{"EnemyBullet012", "Wall", true, false}, StopCase{"EnemyBullet012", "ClearBulletBox", false, false},
        StopCase{"EnemyBullet012", "Box", true, false}, StopCase{"EnemyBullet012", "EnergyBurst", false, false}),
    describe);

TEST_F(ProjectileTest, AStoppedStraightShotLeavesItsEffectTurnedAndScaledLikeItself) {
    loadStage(R"({"name": "Stopper", "tag": "Box", "position": [20, 20],
                  "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [2, 2]}]})");
    // The turn and the half scale are set so that a copied pose can be told from an effect's
    // default one. An expired shot, by contrast, leaves its effect unrotated.
    GameObject* b = spawn("EnemyBullet001", {0, 6, 0}, engine::Quat::fromZ(30));
    b->transform().setLocalScale({0.5f, 0.5f, 1});
    object("Stopper").transform().setPosition({0, 6, 0});
    w.step(3);
    ASSERT_EQ(countNamed("EnemyBulletDestroyEffect"), 1);
    GameObject* fx = w.find("EnemyBulletDestroyEffect");
    EXPECT_EQ(fx->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));
    EXPECT_NEAR(fx->transform().rotation().zDegrees(), 30, 1e-3f);
}

struct PlayerHitCase {
    const char* projectile;
    const char* hitEffect;  // "" = none
    // True when the effect takes over the shot's scale and rotation, false when it keeps its
    // template's scale and stands unrotated.
    bool effectCopiesPose;
};

class ProjectilePlayerHit : public ProjectileTest, public ::testing::WithParamInterface<PlayerHitCase> {};

TEST_P(ProjectilePlayerHit, ThePlayersOwnRuleTakesTheDamageAndTheShotEnds) {
    const PlayerHitCase& c = GetParam();
    loadStage("", -10, 0.7f);
    const float hp = player().HP;
    ASSERT_GT(hp, 0);
    // Spawning on the player's own position makes them overlap without any flight, so speed and
    // path play no part in the result.
    const Vec3 at = object("Player_root").transform().position();
    GameObject* b = spawn(c.projectile, at, engine::Quat::fromZ(-30));
    b->transform().setLocalScale({0.5f, 0.5f, 1});
    // Read before stepping, since the shot and its DamageValue are gone afterwards.
    const float damage = b->getComponent<game::DamageValue>()->AttackDamageValue;
    ObjectRef ref(b);
    w.step(3);
    EXPECT_FALSE(ref);
    // Exactly one deduction, although the player has more than one collider and three frames pass.
    EXPECT_FLOAT_EQ(player().HP, hp - damage);
    const std::string effect = c.hitEffect;
    EXPECT_EQ(countNamed("EnemyBulletHitEffect"), effect.empty() ? 0 : 1);
    EXPECT_EQ(countNamed("EnemyBulletDestroyEffect"), 0);
    // Without an effect there is no object whose pose could be compared.
    if (effect.empty()) return;
    GameObject* fx = w.find(effect);
    std::string why;
    // Takes the expected scale from the loaded template, so a change to that template does not
    // break the test. If the lookup fails, why holds the reason for the failure message.
    const GameObject* proto = w.templates().get(effect, why);
    ASSERT_NE(proto, nullptr) << why;
    const Vec3 templateScale = proto->transform().localScale();
    EXPECT_EQ(fx->transform().localScale(), c.effectCopiesPose ? (Vec3{0.5f, 0.5f, 1}) : templateScale);
    // The spawn angle of -30 degrees reads back from zDegrees as 330, so the expected value is
    // written that way.
    EXPECT_NEAR(fx->transform().rotation().zDegrees(), c.effectCopiesPose ? 330 : 0, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProjectilePlayerHit,
                         ::testing::Values(PlayerHitCase{"EnemyBullet001", "EnemyBulletHitEffect", true},
                                           PlayerHitCase{"EnemyBullet001Push", "EnemyBulletHitEffect", true},
                                           PlayerHitCase{"EnemyBullet001Lob", "EnemyBulletHitEffect", true},
                                           PlayerHitCase{"EnemyBullet006", "EnemyBulletHitEffect", false},
                                           PlayerHitCase{"EnemyBullet014", "EnemyBulletHitEffect", false},
                                           PlayerHitCase{"EnemyBullet012", "", false}),
                         [](const testing::TestParamInfo<PlayerHitCase>& i) { return std::string(i.param.projectile); });

TEST_F(ProjectileTest, AShotTouchingAnInvinciblePlayerEndsWithoutDamage) {
    loadStage("", -10, 0.7f);
    // The shot must still end and show its hit effect, so its removal cannot depend on the player
    // losing HP.
    player().isInvincible = true;
    const float hp = player().HP;
    ObjectRef ref(spawn("EnemyBullet001", object("Player_root").transform().position()));
    w.step(3);
    EXPECT_FALSE(ref);
    EXPECT_FLOAT_EQ(player().HP, hp);
    EXPECT_EQ(countNamed("EnemyBulletHitEffect"), 1);
}

TEST_F(ProjectileTest, HomingWithFullTrackSpeedPointsAtThePlayerAtEveryStepOfItsHomingPhase) {
    loadStage("", 6, 9);
    GameObject* b = spawn("EnemyBullet006", {0, 2, 0});
    auto* c = b->getComponent<game::EnemyBullet006>();
    c->TrackSpeed = 1;
    // Half a second is 30 frames. The loop checks 25 of them to stay clear of the end, and the ten
    // steps after it reach frame 35, when homing is over.
    c->TrackTime = 0.5f;
    const Vec3 target = object("Player_root").transform().position();
    for (int i = 0; i < 25; ++i) {
        w.step();
        // Measured after the shot has moved. That is valid because a shot flying straight at a
        // fixed target keeps the same bearing to it.
        const engine::Vec2 toPlayer = (target - b->transform().position()).xy();
        EXPECT_LT(angleBetween(upOf(*b), toPlayer), 1e-3f) << "frame " << i;
    }
    // Past TrackTime it flies straight on, whatever the player does.
    w.step(10);
    const engine::Vec2 heading = upOf(*b);
    movePlayer(-20, -5);
    w.step(10);
    EXPECT_LT(angleBetween(upOf(*b), heading), 1e-5f);
}

TEST_F(ProjectileTest, HomingWithZeroTrackSpeedNeverTurns) {
    loadStage("", 6, 9);
    GameObject* b = spawn("EnemyBullet006", {0, 2, 0}, engine::Quat::fromZ(10));
    auto* c = b->getComponent<game::EnemyBullet006>();
    c->TrackSpeed = 0;
    w.step(20);
    EXPECT_NEAR(b->transform().rotation().zDegrees(), 10, 1e-3f);
    // The path is the up direction turned by 10 degrees times the distance flown. A BulletSpeed of
    // 6 gives 2 units in 20 frames, so about -0.35 in x and 1.97 in y.
    const engine::Vec2 expected = engine::Quat::fromZ(10).rotate({0, 1, 0}).xy() * (c->BulletSpeed * 20 * kDt);
    EXPECT_NEAR(b->transform().position().x, expected.x, 1e-3f);
    EXPECT_NEAR(b->transform().position().y, 2 + expected.y, 1e-3f);
}

TEST_F(ProjectileTest, PartialTrackSpeedTurnsGraduallyAndOnlyDuringTrackTime) {
    loadStage("", 8, 2);
    GameObject* b = spawn("EnemyBullet006", {0, 2, 0});  // pointing up, the player to its right
    auto* c = b->getComponent<game::EnemyBullet006>();
    c->TrackSpeed = 0.1f;
    // 0.2 s is 12 frames: the first step below and the 11 after it use them up, so the heading
    // stored then must be final.
    c->TrackTime = 0.2f;
    w.step();
    const float firstTurn = angleBetween(upOf(*b), {0, 1});
    // A tenth of 90 degrees is 9 degrees, about 0.157 radians. The bounds catch both a shot that
    // does not turn and one that snaps round at once.
    EXPECT_GT(firstTurn, 0.05f);
    EXPECT_LT(firstTurn, 0.25f) << "a tenth of a right angle, give or take the move";
    w.step(11);
    const engine::Vec2 heading = upOf(*b);
    w.step(10);
    EXPECT_LT(angleBetween(upOf(*b), heading), 1e-5f) << "no turning after TrackTime";
}

TEST_F(ProjectileTest, AcceleratingHomingShotWithoutAccelerationFliesLikeThePlainOne) {
    loadStage("", 6, 9);
    GameObject* a = spawn("EnemyBullet006", {0, 2, 0});
    GameObject* b = spawn("EnemyBullet014", {0, 2, 0});
    auto* plain = a->getComponent<game::EnemyBullet006>();
    auto* fast = b->getComponent<game::EnemyBullet014>();
    // The fields that shape the flight are copied from the plain shot, so a difference between the
    // templates cannot pass for a difference in behaviour.
    fast->BulletSpeed = plain->BulletSpeed;
    fast->BulletAcceleration = 0;
    fast->TrackTime = plain->TrackTime;
    fast->TrackSpeed = plain->TrackSpeed;
    fast->AliveTime = plain->AliveTime;
    for (int i = 0; i < 40; ++i) {
        w.step();
        // Compared in each frame and not just at the end, so a deviation that later cancels out is
        // still caught.
        EXPECT_NEAR(a->transform().position().x, b->transform().position().x, 1e-5f);
        EXPECT_NEAR(a->transform().position().y, b->transform().position().y, 1e-5f);
    }
}

TEST_F(ProjectileTest, AcceleratingShotSpeedsUpToItsTopSpeed) {
    loadStage();
    GameObject* b = spawn("EnemyBullet014", {0, 5, 0});
    auto* c = b->getComponent<game::EnemyBullet014>();
    c->BulletSpeed = 2;
    c->BulletSpeedMAX = 3;
    c->BulletAcceleration = 6;
    c->TrackTime = 0;
    w.step(6);
    // 6 per second adds 0.1 a frame, so six frames take the speed from 2 to 2.6.
    EXPECT_NEAR(c->BulletSpeed, 2 + 6 * 6 * kDt, 1e-4f);
    w.step(60);
    EXPECT_GT(c->BulletSpeed, 3);
    // Speed is still added at or just under the limit and stops once above it. The final value
    // therefore lies over 3 but no higher than 3.1, and a hard clamp to 3 would fail the check
    // before this one.
    EXPECT_LE(c->BulletSpeed, 3 + 6 * kDt + 1e-5f) << "at most one step above the top speed";
    const float top = c->BulletSpeed;
    const float y = b->transform().position().y;
    w.step(10);
    EXPECT_FLOAT_EQ(c->BulletSpeed, top);
    EXPECT_NEAR(b->transform().position().y - y, top * 10 * kDt, 1e-3f);
}

TEST_F(ProjectileTest, DamageAreaStaysPutForItsLifetimeThenGoesWithoutEffect) {
    loadStage();
    GameObject* b = spawn("EnemyBullet012", {3, 4, 0});
    auto* c = b->getComponent<game::EnemyBullet012>();
    ObjectRef ref(b);
    const int lifeFrames = static_cast<int>(std::ceil(c->AliveTime * 60));
    // Stops two frames short of the lifetime; the four steps further down end two frames past it.
    w.step(lifeFrames - 2);
    ASSERT_TRUE(ref);
    EXPECT_EQ(b->transform().position(), (Vec3{3, 4, 0}));
    w.step(4);
    EXPECT_FALSE(ref);
    EXPECT_EQ(countNamed("EnemyBulletDestroyEffect"), 0);
}

TEST_F(ProjectileTest, NoLifetimeMeansGoneAtTheFirstFrameStep) {
    loadStage();
    for (const char* kind : {"EnemyBullet001", "EnemyBullet006", "EnemyBullet012"}) {
        GameObject* b = spawn(kind, {0, 5, 0});
        // Each kind carries one of these three components and the other lookups give null, so a
        // single branch applies per round. The homing shot gets -1 to cover a negative lifetime as
        // well as zero.
        if (auto* c = b->getComponent<game::EnemyBullet001>()) c->AliveTime = 0;
        if (auto* c = b->getComponent<game::EnemyBullet006>()) c->AliveTime = -1;
        if (auto* c = b->getComponent<game::EnemyBullet012>()) c->AliveTime = 0;
        ObjectRef ref(b);
        w.step();
        EXPECT_FALSE(ref) << kind;
    }
}

}  // namespace
}  // namespace enemy_test
