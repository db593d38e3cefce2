// The moving enemy kinds against the enemy pattern, one row per kind: how each notices the
// player, whether a bullet flashes and pushes it, which tags hurt it like a hazard, where its
// death is tested, the scales of its death effect and corpse, and whether it counts as a kill.
// Every row runs the same steps on the kind's real template in a small stage with the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "enemy_fixture.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/handle.hpp"

using engine::GameObject;
using engine::ObjectRef;

namespace enemy_test {
namespace {

enum class Notice { PerFrame, Latched, None };

struct Departures {
    const char* kind;      // the component type
    const char* tmpl;      // its template
    const char* object;    // the object that carries it ("E" or a child of the placed template)
    const char* renderer;  // the object whose material flashes, relative to `object` ("" = itself)
    float y;               // where it is placed
    float bodyY;           // height of its trigger's middle above its root
    const char* still;     // field values that keep it in place (and give it a HitBack where it has one)
    Notice notice;
    bool flash;
    bool knockBack;
    std::vector<std::string> hazards;  // tags that cost it 999999
    engine::Vec3 effectScale;
    bool corpseScaledToOne;  // else the corpse keeps its template's scale
    bool kill;
    const char* effect;  // its death effect's template
    const char* corpse;  // its corpse's template
};

void PrintTo(const Departures& d, std::ostream* os) { *os << d.kind; }

std::string printName(const testing::TestParamInfo<Departures>& i) { return i.param.kind; }

const Departures kRows[] = {
    {"Enemy002", "Enemy002", "E", "", 3, 0, R"("Speed": 0)", Notice::PerFrame, false, false, {},
     {1.5f, 1.5f, 1}, false, true, "FlierDeathEffect", "Deadbody002"},
    {"Enemy005", "Enemy005", "E", "Body", 0.55f, 0, R"("Speed": 0, "HitBack": 0.4)", Notice::None, true, true,
     {"Trap", "Water"}, {3, 3, 1}, false, true, "EnemyDeathEffect", "Deadbody005"},
    {"Enemy006", "Enemy006", "Flier", "", 3, 0, R"("HorizontalSpeed": 0, "VerticalSpeed": 0, "HitBack": 0.4)",
     Notice::None, true, true, {"Trap", "Water"}, {2, 2, 1}, false, true, "FlierDeathEffect", "Deadbody006"},
    {"Enemy008", "Enemy008", "E", "", 0, 0.45f, R"("Speed": 0, "HitBack": 0.4)", Notice::PerFrame, true, true,
     {"Trap", "Water"}, {2, 2, 1}, true, true, "EnemyDeathEffect", "Deadbody008"},
    {"SummonEnemy008", "SummonEnemy008", "E", "", 0, 0.45f, R"("Speed": 0, "HitBack": 0.4)", Notice::PerFrame, true,
     true, {"Trap", "Water", "ClearBulletBox"}, {2, 2, 1}, true, false, "EnemyDeathEffect", "Deadbody008"},
    {"Enemy012", "Enemy012", "E", "", 0, 0.5f, R"("Speed": 0, "SelfDestructTime": 1000, "HitBack": 0.4)",
     Notice::Latched, true, true, {"Trap", "Water"}, {2.5f, 2.5f, 1}, false, true, "EnemyDeathEffect", "Deadbody012"},
};

class GroundEnemyDepartures : public EnemyTest, public ::testing::WithParamInterface<Departures> {
protected:
    const Departures& row() const { return GetParam(); }

    // The kind placed at (x, row y) as "E", with `fields` on its component after the row's own.
    std::string kindAt(const std::string& name, float x, const std::string& fields = "") const {
        std::string values = R"({"type": ")" + std::string(row().kind) + R"(", )" + row().still;
        if (!fields.empty()) values += ", " + fields;
        values += "}";
        std::string o = R"({"name": ")" + name + R"(", "template": ")" + row().tmpl + R"(", "position": [)" + num(x) +
                        ", " + num(row().y) + "]";
        if (std::string(row().object) == "E") return o + R"(, "components": [)" + values + "]}";
        return o + R"(, "overrides": {")" + row().object + R"(": {"components": [)" + values + "]}}}";
    }
    GameObject& enemyObject(const std::string& placedName = "E") {
        GameObject& root = object(placedName);
        if (std::string(row().object) == "E") return root;
        engine::GameObject* child = root.transform().find(row().object);
        EXPECT_NE(child, nullptr);
        return *child;
    }
    engine::Component& enemy(const std::string& placedName = "E") {
        for (const auto& c : enemyObject(placedName).components()) {
            if (c->type().name == row().kind) return *c;
        }
        ADD_FAILURE() << "no " << row().kind;
        return *enemyObject(placedName).components().front();
    }
    template <class T>
    T* field(engine::Component& c, const char* name) {
        const engine::FieldInfo* f = c.type().field(name);
        return f ? static_cast<T*>(f->access(&c)) : nullptr;
    }
    float& hp(const std::string& placedName = "E") { return *field<float>(enemy(placedName), "HP"); }
    float flash() {
        GameObject& e = enemyObject();
        GameObject* r = *row().renderer ? e.transform().find(row().renderer) : &e;
        return flashAlpha(*r);
    }
    float x() { return enemyObject().transform().position().x; }
    engine::Vec3 hitPoint() {
        engine::Vec3 at = enemyObject().transform().position();
        at.y += row().bodyY;
        return at;
    }
};

TEST_P(GroundEnemyDepartures, NoticePerFrameLatchedOrNotAtAll) {
    StageSetup s;
    s.playerX = 3;
    s.playerY = 7;  // within reach on x, out of touch
    s.playerFloats = true;
    const bool hasFindDistance = row().notice != Notice::None;
    s.objects = kindAt("E", 0, hasFindDistance ? R"("FindDistance": 4)" : "");
    load(s);
    w.step(3);
    bool* found = field<bool>(enemy(), "FindPlayer");
    if (row().notice == Notice::None) {
        if (found) {
            EXPECT_FALSE(*found) << "a kind that ignores the player never notices it";
        }
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(*found);
    }
    movePlayer(30, 7);
    w.step(3);
    if (found) {
        EXPECT_EQ(*found, row().notice == Notice::Latched) << "out of reach again";
    }
    movePlayer(-2, 7);
    w.step(2);
    if (found) {
        EXPECT_EQ(*found, row().notice != Notice::None) << "back in reach";
    }
}

TEST_P(GroundEnemyDepartures, ABulletCostsBulletDamageWithTheKindsFlashAndKnockBack) {
    StageSetup s;
    s.playerX = -3;  // on its left: a push goes right
    s.playerY = 7;
    s.playerFloats = true;
    s.objects = kindAt("E", 0, R"("HP": 100)");
    load(s);
    w.step(20);  // settled
    player().BulletDamage = 2.5f;
    const float before = x();
    EXPECT_FLOAT_EQ(flash(), 0);
    shootAt(hitPoint());
    ASSERT_GT(stepUntil([&] { return hp() < 100; }), 0);
    EXPECT_FLOAT_EQ(hp(), 97.5f) << "the player's current BulletDamage";
    EXPECT_FLOAT_EQ(flash(), row().flash ? 0.5f : 0.0f);
    EXPECT_NEAR(x() - before, row().knockBack ? 0.4f : 0.0f, 1e-3f);
    w.step(2);
    EXPECT_FLOAT_EQ(flash(), 0) << "the flash is over after 0.03 s";

    // The player on its right pushes it left.
    movePlayer(x() + 3, 7);
    const float before2 = x();
    shootAt(hitPoint());
    ASSERT_GT(stepUntil([&] { return hp() < 97.5f; }), 0);
    EXPECT_NEAR(x() - before2, row().knockBack ? -0.4f : 0.0f, 1e-3f);
}

TEST_P(GroundEnemyDepartures, ABurstCostsItsDamageValueAndFlashesAsTheKindDoesWithoutPush) {
    StageSetup s;
    s.playerX = -6;
    s.playerY = 7;
    s.playerFloats = true;
    s.objects = kindAt("E", 0, R"("HP": 100)") +
                R"(, {"name": "Burst", "tag": "EnergyBurst", "layer": "PlayerBullet", "position": [30, 20],
                      "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                                     {"type": "CircleCollider2D", "isTrigger": true, "radius": 0.6},
                                     {"type": "DamageValue", "AttackDamageValue": 35}]})";
    load(s);
    w.step(20);
    const float before = x();
    object("Burst").transform().setPosition(hitPoint());
    ASSERT_GT(stepUntil([&] { return hp() < 100; }), 0);
    EXPECT_FLOAT_EQ(hp(), 65);
    EXPECT_FLOAT_EQ(flash(), row().flash ? 0.5f : 0.0f);
    EXPECT_NEAR(x(), before, 1e-3f);
}

TEST_P(GroundEnemyDepartures, OnlyItsHazardTagsCostIt999999) {
    StageSetup s;
    s.playerX = -8;
    s.playerY = 7;
    s.playerFloats = true;
    s.objects = kindAt("E", 0, R"("HP": 9000000)") +
                R"(, {"name": "Hazard", "layer": "Default", "position": [30, 20],
                      "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [2, 2]}]})";
    load(s);
    w.step(20);
    float expected = 9000000;
    for (const char* tag : {"Trap", "Water", "ClearBulletBox", "EnemyBullet", "Enemy"}) {
        GameObject& hazard = object("Hazard");
        hazard.setTag(tag);
        const float before = x();
        hazard.transform().setPosition(hitPoint());
        w.step(3);
        const bool hurts = std::find(row().hazards.begin(), row().hazards.end(), tag) != row().hazards.end();
        if (hurts) expected -= 999999;
        EXPECT_FLOAT_EQ(hp(), expected) << tag;
        EXPECT_FLOAT_EQ(flash(), 0) << tag << ": a hazard does not flash";
        EXPECT_NEAR(x(), before, 1e-3f) << tag << ": nor push";
        hazard.transform().setPosition({30, 20, 0});
        w.step(2);
    }
}

TEST_P(GroundEnemyDepartures, DeathInTheFrameStepWithEffectCorpseScalesAndKillCreditOnce) {
    StageSetup s;
    s.playerX = -12;
    s.playerY = 7;
    s.playerFloats = true;
    // "Other" wears a corpse whose template is not at unit scale, so "the template's own scale"
    // and (1, 1, 1) tell apart.
    s.objects = kindAt("E", 0) + "," + kindAt("Other", 8, R"("Deadbody": "EnemyBulletDestroyEffect")");
    load(s);
    w.step(5);
    ObjectRef e(&enemyObject("E")), other(&enemyObject("Other"));
    const engine::Vec3 at = enemyObject("E").transform().position();
    hp("E") = 0;  // exactly 0 kills, and the frame step is where it is seen
    hp("Other") = -5;
    w.step();
    EXPECT_FALSE(e);
    EXPECT_FALSE(other);
    EXPECT_EQ(player().KillMonsters, row().kill ? 2 : 0);

    ASSERT_EQ(countNamed(row().effect), 2);
    GameObject* fx = w.find(row().effect);
    EXPECT_EQ(fx->transform().localScale(), row().effectScale);
    ASSERT_EQ(countNamed(row().corpse), 1);
    GameObject* corpse = w.find(row().corpse);
    EXPECT_NEAR(corpse->transform().position().x, at.x, 1e-3f);
    EXPECT_NEAR(corpse->transform().position().y, at.y, 1e-3f);
    ASSERT_EQ(countNamed("EnemyBulletDestroyEffect"), 1);
    EXPECT_EQ(w.find("EnemyBulletDestroyEffect")->transform().localScale(),
              row().corpseScaledToOne ? (engine::Vec3{1, 1, 1}) : (engine::Vec3{0.6f, 0.6f, 1}));

    w.step(60);
    EXPECT_EQ(player().KillMonsters, row().kill ? 2 : 0) << "credited once";
    EXPECT_EQ(countNamed(row().corpse), 0) << "the corpse pieces remove it after 0.75 s";
}

INSTANTIATE_TEST_SUITE_P(Kinds, GroundEnemyDepartures, ::testing::ValuesIn(kRows), printName);

}  // namespace
}  // namespace enemy_test
