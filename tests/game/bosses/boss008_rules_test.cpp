// Boss008, the core warden: hits only while its animation declares it fighting, the change of
// form exactly once (also on a hit that takes it straight to 0), the second form's 100 of 100,
// the away reset to 200 of 200 whatever the editor said, the safe floor at its defeat, its laser
// and the change sequence its path animation runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "engine/anim/animator.hpp"
#include "game/bosses/boss008.hpp"

namespace boss_test {
namespace {

// The objects that the warden's fields refer to by name. SafeFloor and Orbs start hidden, so
// finding either one shown later proves that the boss switched it on.
const std::string kCoreObjects = R"({"name": "DeadMark", "position": [3, 2]},
    {"name": "SafeFloor", "active": false}, {"name": "Orbs", "active": false})";

// Most tests hold the path animation and set isBattling by hand, so each rule can be tried alone;
// the last test lets the path run and checks that it sets the flag itself.
class Boss008Rules : public BossTest {
protected:
    // HP and MaxHP both get hp, while changing is the health at which the form changes. The
    // default delay of 0 leaves isBattling as what decides whether a hit counts.
    void loadWarden(float hp, float changing, bool holdPath = true, float delay = 0) {
        std::string f = R"("HP": )" + num(hp) + R"(, "MaxHP": )" + num(hp) + R"(, "ChangingHP": )" + num(changing) +
                        R"(, "BattleStartTime": )" + num(delay) +
                        R"(, "DeadBodyPotision": "DeadMark", "ClearSafeFloor": "SafeFloor", "ChangedEnergyBulletGroup": "Orbs")";
        if (holdPath) f += R"(}, {"type": "Animator", "speed": 0)";
        loadArena(bossArena("Boss008", f, 10, 0, kCoreObjects));
    }
    game::Boss008& warden() { return *boss()->getComponent<game::Boss008>(); }
    engine::Animator& path() { return *boss()->getComponent<engine::Animator>(); }
    bool shown(const char* name) { return w.findIncludingInactive(name)->activeSelf(); }
    // The Electricity child is the visible sign of the second form: off before the change, on
    // after it, and off again after a reset.
    bool electricity() { return boss()->transform().find("Electricity")->activeSelf(); }
    int changes() { return countNamed("Boss008ChangeEffect"); }
    // One bullet at the warden; true if its HP fell within a few frames.
    bool hit() {
        // Stops at the frame in which the health falls, so a caller sees the state right after the
        // hit. A bullet that does nothing gives false after 5 frames.
        const float before = warden().HP;
        bulletAtBoss();
        return stepUntil([&] { return warden().HP < before; }, 5) > 0;
    }
};

TEST_F(Boss008Rules, NotFightingItTakesNoHitNoFlashAndNoChangeEvenAfterTheDelay) {
    loadWarden(200, 100);
    enterArena();
    w.stepSeconds(1);
    // At 101 with the threshold at 100, a hit that got through would be likely to set off the
    // change as well, so both rules are tested together.
    warden().HP = 101;
    bulletAtBoss();
    burstAtBoss();
    bool flashed = false;
    for (int i = 0; i < 8; ++i, w.step()) {
        if (bossFlash() > 0) flashed = true;
    }
    EXPECT_FLOAT_EQ(warden().HP, 101);
    EXPECT_FALSE(flashed);
    EXPECT_FALSE(warden().Changed);
    EXPECT_EQ(changes(), 0);
    EXPECT_EQ(hpText(), "") << "the warden never writes its health text";
}

TEST_F(Boss008Rules, TheHitThatCrossesTheThresholdChangesTheFormOnceAndLaterHitsDoNot) {
    loadWarden(200, 100);
    enterArena();
    w.step(3);
    warden().isBattling = true;
    // Half a bullet above the threshold, so one hit must cross it: with a damage of 2 the health
    // goes from 101 to 99.
    warden().HP = 100 + player().BulletDamage * 0.5f;
    EXPECT_FALSE(electricity());
    ASSERT_TRUE(hit());
    EXPECT_TRUE(warden().Changed);
    EXPECT_EQ(changes(), 1);
    EXPECT_TRUE(electricity());
    EXPECT_TRUE(path().isTriggerSet("Changing"));
    // The trigger is still set because the held animator has not used it up. It is cleared by hand
    // so that a second change would be seen setting it again.
    path().resetTrigger("Changing");
    // Each of the four hits must really take health; otherwise an unchanged count of effects would
    // prove nothing.
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(hit());
    EXPECT_EQ(changes(), 1) << "below the threshold, no further change";
    EXPECT_FALSE(path().isTriggerSet("Changing"));
    EXPECT_EQ(hpText(), "");
}

TEST_F(Boss008Rules, AHitStraightToZeroStillChangesThenFallsWithTheSafeFloorShown) {
    loadWarden(200, 100);
    enterArena();
    w.step(3);
    warden().isBattling = true;
    warden().HP = 150;
    burstAtBoss();  // 20 of damage is less; a big burst does it
    // The health is lowered before the burst is stepped, so its 20 of damage takes the warden from
    // 5 past zero in one hit.
    warden().HP = 5;
    // boss() is tested first because warden() may not be used once the boss is gone.
    ASSERT_GT(stepUntil([&] { return boss() == nullptr || warden().Changed; }, 10), 0);
    EXPECT_EQ(changes(), 1) << "the change ran in that hit's handling";
    ASSERT_GT(stepUntil([&] { return boss() == nullptr; }, 3), 0) << "and the defeat on its next frame";
    EXPECT_TRUE(shown("SafeFloor"));
    EXPECT_EQ(countNamed("Boss008DeathEffect"), 1);
    w.step(20);
    EXPECT_EQ(player().KillMonsters, 1);
    EXPECT_TRUE(player().isClear);
}

TEST_F(Boss008Rules, HPrecoveryGivesTheSecondFormAHundredOfAHundredAndAFullBar) {
    loadWarden(200, 100);
    enterArena();
    warden().HP = 40;
    // The bar glides to its new place, so it gets 3 s to settle. Its offset is the lost share of
    // 418: with 40 of 200 left it is 418 * 0.8, about 334.
    w.stepSeconds(3);
    EXPECT_NEAR(barX(), 418 * (1 - 40.0f / 200), 1);
    ASSERT_EQ(w.callOperation(*boss(), "Boss008.HPrecovery"), 1);
    EXPECT_FLOAT_EQ(warden().HP, 100);
    EXPECT_FLOAT_EQ(warden().MaxHP, 100);
    w.stepSeconds(3);
    EXPECT_NEAR(barX(), 0, 0.5f);
}

TEST_F(Boss008Rules, TheAwayResetUndoesTheChangeAtTwoHundredWhateverTheEditorSaid) {
    // 300 and 150 differ from the built-in 200 and 100 on purpose, so a reset to the loaded health
    // would be told apart from a reset to 200.
    loadWarden(300, 150);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        enterArena();
        w.step(3);
        warden().isBattling = true;
        // One above the threshold of 150. The second round starts from 200 of 200, but the
        // threshold is still the loaded one, so 151 is again the edge.
        warden().HP = 151;
        ASSERT_TRUE(hit());
        ASSERT_TRUE(warden().Changed);
        // With the path held, the steps that normally belong to the change are called by the test,
        // so the reset has a shown Orbs and a MaxHP of 100 to undo.
        ASSERT_EQ(w.callOperation(*boss(), "Boss008.Attack5"), 1);
        ASSERT_EQ(w.callOperation(*boss(), "Boss008.HPrecovery"), 1);
        EXPECT_TRUE(shown("Orbs"));
        leaveArena();
        w.stepSeconds(1.2f);
        EXPECT_FLOAT_EQ(warden().HP, 200);
        EXPECT_FLOAT_EQ(warden().MaxHP, 200);
        EXPECT_FALSE(warden().isBattling);
        EXPECT_FALSE(warden().Changed);
        EXPECT_FALSE(electricity());
        EXPECT_FALSE(shown("Orbs"));
        EXPECT_EQ(path().currentStateName(), "Idle");
        EXPECT_EQ(boss()->transform().find("Body")->getComponent<engine::Animator>()->currentStateName(), "Idle");
    }
}

TEST_F(Boss008Rules, TheLaserTakesTheBossesRotationNotTheAimAndSoundsAtHalfVolume) {
    loadWarden(200, 100);
    enterArena();
    w.step(3);
    ASSERT_EQ(w.callOperation(*boss(), "Boss008.Attack4"), 1);
    const std::vector<engine::GameObject*> lasers = alive("Boss008Laser");
    ASSERT_EQ(lasers.size(), 1u);
    EXPECT_NEAR(lasers[0]->transform().rotation().zDegrees(), boss()->transform().rotation().zDegrees(), 1e-3f);
    // The aim has to be well off zero here; if it happened to match the boss's rotation, the check
    // above could not tell the two apart.
    EXPECT_GT(std::abs(boss()->transform().find("Muzzle")->transform().rotation().zDegrees()), 5) << "the aim differs";
    auto* audio = w.subsystem<engine::AudioSystem>();
    // The silent audio backend keeps a record of each sound played, which is how the volume can be
    // checked without hearing it.
    const auto shots = audio->silent()->recordsOf(engine::AudioEventKind::OneShot, "sfx_laser");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 0.5f);
}

TEST_F(Boss008Rules, ThePathDeclaresItFightingAndRunsTheChangeToTheSecondForm) {
    loadWarden(200, 100, false, 0);
    enterArena();
    // Ten frames in, the path has not yet declared the fight; half a second later it has, so the
    // flag turns on between about 0.17 s and 0.67 s.
    w.step(10);
    EXPECT_FALSE(warden().isBattling) << "not before its Ready";
    w.stepSeconds(0.5f);
    EXPECT_TRUE(warden().isBattling);
    warden().HP = 100.5f;
    ASSERT_TRUE(hit());
    EXPECT_EQ(changes(), 1);
    w.step(2);
    EXPECT_EQ(path().currentStateName(), "Changing");
    EXPECT_FALSE(warden().isBattling) << "immune while it changes";
    // Long enough for the whole change to play. The 100 of 100 found afterwards are the same
    // numbers that HPrecovery gives when called alone.
    w.stepSeconds(3.2f);
    EXPECT_EQ(path().currentStateName(), "Changed");
    EXPECT_FLOAT_EQ(warden().HP, 100);
    EXPECT_FLOAT_EQ(warden().MaxHP, 100);
    EXPECT_TRUE(warden().isBattling);
    EXPECT_TRUE(shown("Orbs"));
}

}  // namespace
}  // namespace boss_test
