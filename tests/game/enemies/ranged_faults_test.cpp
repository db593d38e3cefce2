// The shooters, turrets and the dasher placed with their references cut: each missing piece is
// reported once, naming the object and the step, the rest of the kind goes on, and nothing is
// fired from nowhere.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/handle.hpp"
#include "ranged_fixture.hpp"

namespace enemy_test {
namespace {

struct Cut {
    const char* kind;
    const char* fields;    // the references taken away
    float seconds;         // long enough for its first attack
    const char* expected;  // the message, once
};

void PrintTo(const Cut& c, std::ostream* os) { *os << c.kind << " with " << c.fields; }

class RangedFaults : public RangedTest, public ::testing::WithParamInterface<Cut> {
protected:
    void SetUp() override {
        RangedTest::SetUp();
        expectEnemyFaults = true;
    }
};

TEST_P(RangedFaults, AMissingReferenceIsReportedOnceAndNothingIsFired) {
    const Cut& c = GetParam();
    StageSetup s;
    s.playerX = 4;
    s.playerY = 3;
    s.playerFloats = true;
    const float y = std::string(c.kind) == "Enemy009" ? 2.0f : 0.0f;
    s.objects = placed("Subject", c.kind, 0, y, R"({"type": ")" + std::string(c.kind) + R"(", )" + c.fields + "}");
    load(s);
    engine::ObjectRef ref(&object("Subject"));
    w.stepSeconds(c.seconds);
    ASSERT_TRUE(ref);
    const std::string who = "object \"Subject\", " + std::string(c.kind) + ".";
    EXPECT_EQ(logs.countContaining(who), 1) << "one message for one cut";
    EXPECT_EQ(logs.countContaining(c.expected), 1);
    for (const auto& o : w.objects()) EXPECT_NE(o->tag(), "EnemyBullet") << o->name() << " was fired";
}

const Cut kCuts[] = {
    {"Enemy003", R"("Muzzle": null)", 5, "Enemy003.muzzle: Muzzle names no object"},
    {"Enemy003", R"("BulletObject": null)", 5, "Enemy003.shot: BulletObject names no template"},
    {"Enemy011", R"("Muzzle": null)", 5, "Enemy011.muzzle: Muzzle names no object"},
    {"Enemy007", R"("Muzzle": null)", 5, "Enemy007.muzzle: Muzzle names no object"},
    {"Enemy007", R"("BulletObject": null)", 5, "Enemy007.Attack: BulletObject names no template"},
    {"Enemy010", R"("BulletObject": null)", 5, "Enemy010.shot: BulletObject names no template"},
    {"Enemy010", R"("EnemyAnimator": null)", 5, "Enemy010.animation: EnemyAnimator names no Animator"},
    {"Enemy013", R"("Muzzle": null)", 5, "Enemy013.muzzle: Muzzle names no object"},
    {"Enemy013", R"("ChargeEffect": null)", 5, "Enemy013.charge: ChargeEffect names no object"},
    {"Enemy009", R"("LockingMark": null)", 4, "Enemy009.mark: LockingMark names no object"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RangedFaults, ::testing::ValuesIn(kCuts),
                         [](const testing::TestParamInfo<Cut>& i) { return std::to_string(i.index) + i.param.kind; });

}  // namespace
}  // namespace enemy_test
