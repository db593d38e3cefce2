// The last two bosses' shared attacks, one table over Boss007 and Boss008: the warning arrows
// at the four points, their own energy burst, the strike turned from the aim, the volley's
// offsets (Boss008's straight above the muzzle), and the death effect left at its marker.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "boss_fixture.hpp"

namespace boss_test {
namespace {

// The four arrow points, turned every which way, and the death marker far from the boss.
const std::string kMarks = R"({"name": "P1", "position": [2, 5], "rotation": 180},
    {"name": "P2", "position": [6, 5], "rotation": 90}, {"name": "P3", "position": [12, 6], "rotation": -45},
    {"name": "P4", "position": [16, 4], "rotation": 0}, {"name": "DeadMark", "position": [3, 2], "rotation": 30},
    {"name": "SafeFloor", "active": false}, {"name": "Orbs", "active": false})";

// One row of the table. The type string does more than select the component: operation names are
// built from it, and so is the name of the death effect, so it must match them exactly.
struct LateBoss {
    const char* type;
    const char* volleyBullet;  // the template the volley fires
    const char* ringBullet;
    float volleyDx;            // the volley's x offset from the muzzle
    const char* extraFields;   // what the boss needs besides, to be hurt in a test
};
// Googletest finds this by argument lookup and prints the boss's name for a parameter; it has to
// stay in the same namespace as LateBoss.
void PrintTo(const LateBoss& b, std::ostream* os) { *os << b.type; }

// Each test below runs once per row. Attacks are called directly on the boss, and their results
// are then looked up by template name.
class LateBossRules : public BossTest, public ::testing::WithParamInterface<LateBoss> {
protected:
    const char* type() const { return GetParam().type; }
    void loadLate() {
        std::string f = R"("HP": 100, "MaxHP": 100, "BattleStartTime": 0, "DeadBodyPotision": "DeadMark",
            "WarningArrowPosition001": "P1", "WarningArrowPosition002": "P2", "WarningArrowPosition003": "P3",
            "WarningArrowPosition004": "P4")";
        // The extra fields go into the still open boss component, so a row that has any must begin
        // them with a comma. An empty string adds nothing.
        f += GetParam().extraFields;
        f += R"(}, {"type": "Animator", "speed": 0)";  // the path held: only the test calls attacks
        loadArena(bossArena(type(), f, 10, 0, kMarks));
    }
    // For Boss007 and "Attack0" the operation is "Boss007.Attack0". The result must be 1, so a
    // misspelt or missing operation fails here and not in some later count.
    void call(const std::string& op) { ASSERT_EQ(w.callOperation(*boss(), std::string(type()) + "." + op), 1) << op; }
    std::string arrowName() const { return std::string(type()) == "Boss007" ? "Boss007Arrow" : "Boss008Arrow"; }
};

TEST_P(LateBossRules, EachWarningArrowStandsAtItsPointTurnedWithIt) {
    loadLate();
    const char* points[] = {"P1", "P2", "P3", "P4"};
    // The second round starts after the arrows of the first are gone, so its counts begin at 1
    // again and show that each arrow can be called repeatedly.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(points[i]);
            call("WarningArrow00" + std::to_string(i + 1));
            const std::vector<engine::GameObject*> arrows = alive(arrowName());
            // No frame passes between the four calls, so earlier arrows are still there: the first
            // call leaves 1, the fourth 4. The last in the list is taken as the new one.
            ASSERT_EQ(arrows.size(), static_cast<std::size_t>(i + 1));
            const engine::Transform& p = object(points[i]).transform();
            const engine::Transform& a = arrows.back()->transform();
            EXPECT_NEAR(a.position().x, p.position().x, 1e-4f);
            EXPECT_NEAR(a.position().y, p.position().y, 1e-4f);
            EXPECT_NEAR(a.rotation().zDegrees(), p.rotation().zDegrees(), 1e-3f);
        }
        w.stepSeconds(1);
        EXPECT_TRUE(alive(arrowName()).empty()) << "an arrow blinks and goes";
    }
}

TEST_P(LateBossRules, ItsOwnEnergyBurstRisesWhereItStandsAndHurtsThePlayer) {
    loadLate();
    enterArena();
    w.step(2);
    call("EnergyBurst");
    const std::string burst = std::string(type()) == "Boss007" ? "Boss007Burst" : "Boss008Burst";
    ASSERT_EQ(alive(burst).size(), 1u);
    // The burst is compared with the boss before any frame is stepped, so neither has had time to
    // move.
    EXPECT_NEAR(alive(burst).front()->transform().position().x, bossAt().x, 1e-4f);
    EXPECT_NEAR(alive(burst).front()->transform().position().y, bossAt().y, 1e-4f);
    // A player beside the boss is caught by the growing ring.
    player().MAXHP = player().HP = 100;
    const float hp = player().HP;
    // Two units to the left the player is clear of the burst's centre and is reached as the ring
    // grows, within 40 frames.
    movePlayer(bossAt().x - 2, bossAt().y);
    EXPECT_GT(stepUntil([&] { return player().HP < hp; }, 40), 0);
}

TEST_P(LateBossRules, TheStrikeIsTurnedNinetyDegreesClockwiseFromTheAim) {
    loadLate();
    w.step();
    call("Attack0");
    const std::string lance = std::string(type()) == "Boss007" ? "Boss007Lance" : "Boss008Lance";
    ASSERT_EQ(alive(lance).size(), 1u);
    const engine::Transform& m = boss()->transform().find("Muzzle")->transform();
    // The same folding of angles into -180 to 180. With the muzzle at -120 the strike should be at
    // -210; a lance reading 150 is 360 away, 360 + 900 = 1260 leaves 180, and minus 180 that is 0.
    const float gap = std::fmod(alive(lance).front()->transform().rotation().zDegrees() - (m.rotation().zDegrees() - 90) +
                                    720.0f + 180.0f,
                                360.0f) -
                      180.0f;
    EXPECT_NEAR(gap, 0, 0.05f);
    EXPECT_NEAR(alive(lance).front()->transform().position().x, m.position().x, 1e-4f);
}

TEST_P(LateBossRules, TheVolleysThreeBulletsStandAtTheirOffsetsAndTheRingHasTwelve) {
    loadLate();
    w.step();
    // The muzzle's position is copied before the attack, so the offsets are measured from where it
    // stood at the moment of firing.
    const engine::Vec3 m = boss()->transform().find("Muzzle")->transform().position();
    call("Attack2");
    // This frame lets the volley's working copy disappear before the bullets are counted. It also
    // lets the bullets fly a little: 6.5 / 60 is about 0.11, which the tolerance of 0.15 covers.
    w.step();
    std::vector<engine::GameObject*> shots = alive(GetParam().volleyBullet);
    ASSERT_EQ(shots.size(), 3u) << "the working copy is gone";
    const float ys[] = {4.5f, 2.5f, 0.5f};
    for (int i = 0; i < 3; ++i) {
        // One frame of flight at 6.5 units/s at most.
        EXPECT_NEAR(shots[i]->transform().position().x, m.x + GetParam().volleyDx, 0.15f) << i;
        EXPECT_NEAR(shots[i]->transform().position().y, m.y + ys[i], 0.15f) << i;
        EXPECT_FLOAT_EQ(shots[i]->transform().localScale().x, 1.5f);
    }
    // Volley and ring use the same bullet template in both rows, so the volley must be gone first;
    // otherwise its three bullets would be counted with the ring's twelve.
    w.stepSeconds(5);
    call("Attack1");
    w.step();
    EXPECT_EQ(alive(GetParam().ringBullet).size(), 12u);
}

TEST_P(LateBossRules, TheDeathEffectIsLeftAtItsMarkerNotWhereTheBossStands) {
    loadLate();
    enterArena();
    w.step(3);
    // Half a point of health is left so that one burst brings the boss down.
    field<float>(type(), "HP") = 0.5f;
    burstAtBoss();
    ASSERT_GT(stepUntil([&] { return boss() == nullptr; }, 20), 0);
    const std::string effect = std::string(type()) + "DeathEffect";
    ASSERT_EQ(countNamed(effect), 1) << "one effect, not mirrored";
    const engine::GameObject* fx = alive(effect).front();
    // DeadMark stands at (3, 2) turned by 30 degrees, while the boss is anchored at x 10, so an
    // effect left at the boss's own place could not pass.
    EXPECT_NEAR(fx->transform().position().x, 3, 1e-4f);
    EXPECT_NEAR(fx->transform().position().y, 2, 1e-4f);
    EXPECT_NEAR(fx->transform().rotation().zDegrees(), 30, 1e-3f);
    EXPECT_FLOAT_EQ(fx->transform().localScale().x, 1);
    // The kill and the clear are read some frames after the boss has gone, as they need not be
    // credited in the frame it disappears.
    w.step(20);
    EXPECT_EQ(player().KillMonsters, 1);
    EXPECT_TRUE(player().isClear);
}

// Boss008 ignores hits unless isBattling is set, and with its path held nothing else would set it,
// so its row does. The last argument names each run after its boss; these names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(LastTwo, LateBossRules,
                         ::testing::Values(LateBoss{"Boss007", "Boss007Shot", "Boss007Shot", 2, ""},
                                           LateBoss{"Boss008", "Boss008Shot", "Boss008Shot", 0,
                                                    R"(, "isBattling": true, "ChangingHP": -1, "ClearSafeFloor": "SafeFloor",
                                                    "ChangedEnergyBulletGroup": "Orbs")"}),
                         [](const ::testing::TestParamInfo<LateBoss>& i) { return std::string(i.param.type); });

}  // namespace
}  // namespace boss_test
