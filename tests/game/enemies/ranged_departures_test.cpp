// How each shooter, turret, the bursting body and the dasher departs from the enemy pattern,
// one row per kind, each checked on the real template in a small stage with the real player:
// the notice (per frame, latched or none), the bullet hit (flash, knock-back), the hazards,
// where the death is tested (frame step or right after damage), the death effect and corpse
// scales, and the kill credited once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/handle.hpp"
#include "game/enemies/enemy003.hpp"
#include "game/enemies/enemy004.hpp"
#include "game/enemies/enemy007.hpp"
#include "game/enemies/enemy009.hpp"
#include "game/enemies/enemy010.hpp"
#include "game/enemies/enemy011.hpp"
#include "game/enemies/enemy013.hpp"
#include "ranged_fixture.hpp"

using engine::GameObject;
using engine::ObjectRef;

namespace enemy_test {
namespace {

enum class Notice { PerFrame, Latched, None };

struct Departure {
    const char* kind;  // template and component
    float y;           // root height when placed (the floor's top is 0)
    float centre;      // height of the middle of its trigger, where a shot lands
    Notice notice;
    bool knockBack;
    float trapDamage;
    float waterDamage;
    bool deathInFrameStep;  // false: right after the damage, in the contact handler
    const char* effect;
    engine::Vec3 effectScale;
    const char* corpse;
    const char* deathSound;  // played by the death effect as it appears
    // Component access, so one test body serves every class.
    float& (*hp)(GameObject&);
    bool (*noticed)(GameObject&);       // null for a kind that never looks
    void (*lowerGuard)(GameObject&);    // null unless bullets can be ignored
    const char* extraFields;            // designer values that keep it from attacking or moving
};

// Names the row in test output instead of its bytes.
void PrintTo(const Departure& d, std::ostream* os) { *os << d.kind; }

template <class E>
float& hpOf(GameObject& g) {
    return g.getComponent<E>()->HP;
}
template <class E>
bool noticedOf(GameObject& g) {
    return g.getComponent<E>()->FindPlayer;
}
void shieldDown(GameObject& g) { g.getComponent<game::Enemy010>()->isDefence = false; }

const Departure kRows[] = {
    {"Enemy003", 0, 0.5f, Notice::PerFrame, false, 0, 0, true, "EnemyDeathEffect", {3, 3, 1}, "Deadbody003", "sfx_enemy_death",
     &hpOf<game::Enemy003>, &noticedOf<game::Enemy003>, nullptr, R"("AttackTime": 1000)"},
    {"Enemy011", 0, 0.6f, Notice::Latched, false, 999, 0, true, "EnemyDeathEffect", {3, 3, 1}, "Deadbody011", "sfx_enemy_death",
     &hpOf<game::Enemy011>, &noticedOf<game::Enemy011>, nullptr, R"("AttackTime": 1000)"},
    {"Enemy007", 0, 0.65f, Notice::PerFrame, false, 0, 0, true, "EnemyDeathEffect", {3, 3, 1}, "Deadbody007", "sfx_enemy_death",
     &hpOf<game::Enemy007>, &noticedOf<game::Enemy007>, nullptr, R"("AttackTime": 1000)"},
    {"Enemy010", 0, 0.68f, Notice::Latched, false, 0, 0, false, "EnemyDeathEffect", {3, 3, 1}, "Deadbody010", "sfx_enemy_death",
     &hpOf<game::Enemy010>, &noticedOf<game::Enemy010>, &shieldDown, R"("Timer": -1000)"},
    {"Enemy013", 0, 0.82f, Notice::Latched, false, 0, 0, false, "EnemyDeathEffect", {3, 3, 1}, "Deadbody013", "sfx_enemy_death",
     &hpOf<game::Enemy013>, &noticedOf<game::Enemy013>, nullptr, R"("Timer": -1000)"},
    {"Enemy004", 0.65f, 0.7f, Notice::None, false, 0, 0, true, "Enemy004BurstEffect", {1, 1, 1}, "Deadbody004", "sfx_explosion",
     &hpOf<game::Enemy004>, nullptr, nullptr, R"("MAXHP": 100)"},
    {"Enemy009", 2, 2, Notice::PerFrame, true, 999999, 999999, false, "EnemyDeathEffect", {2, 2, 1}, "Deadbody009", "sfx_enemy_death",
     &hpOf<game::Enemy009>, &noticedOf<game::Enemy009>, nullptr, R"("IdleTimer": 1000, "HitBack": 0.4)"},
};

class RangedDepartures : public RangedTest, public ::testing::WithParamInterface<Departure> {
protected:
    const Departure& row() const { return GetParam(); }

    // The kind at x 0 with `fields` set, the player floating at (px, py), a mark for the
    // dasher, a burst and the hazards parked out of the way.
    void stage(const std::string& fields, float findDistance, float px, float py) {
        const Departure& r = row();
        std::string f = std::string(r.extraFields) + (fields.empty() ? "" : ", " + fields);
        if (r.noticed) f += R"(, "FindDistance": )" + num(findDistance);
        StageSetup s;
        s.playerX = px;
        s.playerY = py;
        s.playerFloats = true;
        s.objects = placed("Subject", r.kind, 0, r.y, R"({"type": ")" + std::string(r.kind) + R"(", )" + f +
                                                           (std::string(r.kind) == "Enemy009" ? R"(, "LockingMark": "Mark")" : "") +
                                                           "}") +
                    R"(, {"name": "Mark", "position": [0, -5]})" + "," + burst(1000000) + "," +
                    toucher("Trap", "Trap") + "," + toucher("Water", "Water", "", "Water") + "," +
                    toucher("Shot", "EnemyBullet", R"(, {"type": "DamageValue", "AttackDamageValue": 5})") + "," +
                    toucher("Other", "Enemy", R"(, {"type": "DamageValue", "AttackDamageValue": 5})");
        load(s);
        w.step(20);  // settled on the floor
    }
    GameObject& subject() { return object("Subject"); }
    float hp() { return row().hp(subject()); }
    engine::Vec3 at() { return subject().transform().position(); }
    engine::Vec3 centre() { return {at().x, row().y == 0 ? row().centre : at().y, 0}; }
    float flash() {
        GameObject& g = subject();
        if (GameObject* body = g.transform().find("Body")) return flashAlpha(*body);
        return flashAlpha(g);
    }
};

TEST_P(RangedDepartures, NoticesPerFrameLatchedOrNotAtAll) {
    const Departure& r = row();
    stage("", 5, 4, 7);
    if (r.notice == Notice::None) {
        EXPECT_EQ(r.noticed, nullptr) << "a kind that never looks has no FindPlayer";
        return;
    }
    EXPECT_TRUE(r.noticed(subject())) << "within FindDistance on x, whatever the height";
    movePlayer(20, 7);
    w.step(3);
    EXPECT_EQ(r.noticed(subject()), r.notice == Notice::Latched) << "the player gone beyond FindDistance";
    movePlayer(4, 7);
    w.step(3);
    EXPECT_TRUE(r.noticed(subject()));
}

TEST_P(RangedDepartures, ABulletHitFlashesCostsBulletDamageAndPushesOnlyWhereTheRowSays) {
    const Departure& r = row();
    stage(R"("HP": 100)", 0, -3, 9);
    if (r.lowerGuard) r.lowerGuard(subject());
    player().BulletDamage = 3;
    const engine::Vec3 before = at();
    shootAt(centre());
    ASSERT_GT(stepUntil([&] { return hp() < 100; }), 0);
    EXPECT_FLOAT_EQ(hp(), 97) << "the player's current BulletDamage";
    EXPECT_FLOAT_EQ(flash(), 0.5f);
    // The player is on the left: a push goes right by HitBack (0.4 here).
    EXPECT_NEAR(at().x - before.x, r.knockBack ? 0.4f : 0.0f, 1e-3f);
    w.step(2);
    EXPECT_LT(flash(), 0.5f) << "the flash ends after 0.03 s";
}

TEST_P(RangedDepartures, HazardsTakeWhatTheRowSaysAndEnemyThingsNothing) {
    const Departure& r = row();
    stage(R"("HP": 5000000)", 0, -8, 9);
    struct Touch {
        const char* name;
        float damage;
    };
    const Touch touches[] = {{"Trap", r.trapDamage}, {"Water", r.waterDamage}, {"Shot", 0}, {"Other", 0}};
    for (const Touch& t : touches) {
        const float before = hp();
        moveTo(t.name, centre());
        w.step(3);
        EXPECT_FLOAT_EQ(before - hp(), t.damage) << t.name;
        EXPECT_FLOAT_EQ(flash(), 0) << t.name << ": no flash";
        park(t.name);
        w.step(2);
    }
}

TEST_P(RangedDepartures, TheDeathIsTestedWhereTheRowSaysWithItsEffectCorpseAndOneKill) {
    const Departure& r = row();
    stage(R"("HP": 50)", 0, -8, 9);
    ObjectRef ref(&subject());
    const engine::Vec3 where = at();

    // Hit points run out without any damage: only a kind that tests them in its frame step dies.
    r.hp(subject()) = 0;
    w.step(2);
    if (!r.deathInFrameStep) {
        ASSERT_TRUE(ref) << "the frame step never tests HP";
        EXPECT_EQ(countNamed(r.corpse), 0);
        EXPECT_EQ(player().KillMonsters, 0);
        // Any damage now runs the death at once, in the contact handler.
        moveTo("Burst", centre());
        w.step();
    }
    ASSERT_FALSE(ref) << "removed";
    EXPECT_EQ(player().KillMonsters, 1);
    ASSERT_EQ(countNamed(r.effect), 1);
    ASSERT_EQ(countNamed(r.corpse), 1);
    GameObject* fx = w.find(r.effect);
    EXPECT_EQ(fx->transform().localScale(), r.effectScale);
    EXPECT_NEAR(fx->transform().position().x, where.x, 1e-3f);
    GameObject* corpse = w.find(r.corpse);
    EXPECT_EQ(corpse->transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_NEAR(corpse->transform().position().y, where.y, 1e-3f);
    EXPECT_EQ(plays(r.deathSound), 1) << "the death is heard";
    w.step(3);
    EXPECT_EQ(player().KillMonsters, 1) << "credited once";
}

TEST_P(RangedDepartures, TwoLethalHitsInOnePhysicsStepCreditOneKill) {
    const Departure& r = row();
    stage(R"("HP": 1)", 0, -8, 9);
    if (r.lowerGuard) r.lowerGuard(subject());
    ObjectRef ref(&subject());
    shootAt(centre());
    moveTo("Burst", centre());
    ASSERT_GT(stepUntil([&] { return !ref; }), 0);
    w.step(2);
    EXPECT_EQ(player().KillMonsters, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RangedDepartures, ::testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Departure>& i) { return std::string(i.param.kind); });

}  // namespace
}  // namespace enemy_test
