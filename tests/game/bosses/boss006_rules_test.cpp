// Boss006, the forge foreman, and its rivet hound: the first phase in which only the hound can
// be hurt, its fall that takes its health off the foreman's and starts the foreman's own fight,
// the away reset back to the hound, the stream that runs on while the player is away, the ring.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "boss_fixture.hpp"
#include "engine/anim/animator.hpp"
#include "game/bosses/boss006.hpp"
#include "game/bosses/boss006_assistant.hpp"

namespace boss_test {
namespace {

// Builds an arena holding both creatures, linked to each other by name, and gives the tests short
// ways to reach them. The accessors that return references look the object up on each call and
// need it to be alive; after a defeat only boss() and hound() may be asked, and they give null.
class Boss006Rules : public BossTest {
protected:
    // The foreman at anchor x 10 with `bossHP`, its hound at (4, 0.7) with `assistantHP`.
    void loadForeman(float bossHP, float assistantHP, float delay = 0.5f, bool holdPaths = false) {
        // An Animator with speed 0 stops the path animation, so that no attack comes except those
        // a test calls.
        const std::string hold = holdPaths ? R"(, {"type": "Animator", "speed": 0})" : "";
        // ShieldWall is handed to the hound as its AssistantArea, which is why shieldShown can
        // follow the hound's state through that one object. HP and MaxHP get the same number, so
        // every fight starts at full health.
        const std::string more =
            R"({"name": "ShieldWall", "tag": "Wall"},
               {"name": "Assistant", "template": "Boss006Assistant", "position": [4, 0.7], "components": [
                 {"type": "Boss006Assistant", "Boss006": "BossAnchor/Boss", "AssistantArea": "ShieldWall", "HP": )" +
            num(assistantHP) + R"(, "MaxHP": )" + num(assistantHP) + R"(, "BattleStartTime": )" + num(delay) + "}" + hold +
            "]}";
        // The held variant closes the boss's component and opens an Animator without closing it,
        // because the text is placed inside braces that bossArena supplies. The hound's variant
        // above is a complete component, since its braces are written out here.
        loadArena(bossArena("Boss006",
                            R"("Boss006Assistant": "Assistant", "Boss006AssistantPath": "Assistant", "HP": )" +
                                num(bossHP) + R"(, "MaxHP": )" + num(bossHP) + R"(, "BattleStartTime": )" + num(delay) +
                                (holdPaths ? R"(}, {"type": "Animator", "speed": 0)" : ""),
                            10, 0, more));
    }
    game::Boss006& foreman() { return *boss()->getComponent<game::Boss006>(); }
    engine::GameObject* hound() { return w.find("Assistant"); }
    game::Boss006Assistant& assistant() { return *hound()->getComponent<game::Boss006Assistant>(); }
    engine::Animator& houndPath() { return *hound()->getComponent<engine::Animator>(); }
    engine::Animator& bossPath() { return *boss()->getComponent<engine::Animator>(); }
    // The flash is the alpha of the body's added colour: 0.5 just after a hit and 0 otherwise.
    float houndFlash() {
        return hound()->transform().find("Body")->getComponent<engine::SpriteRenderer>()->material.getColor("_AddColor").a;
    }
    // The wall is looked up among inactive objects as well, because a plain search could not be
    // relied on once it is hidden.
    bool shieldShown() { return w.findIncludingInactive("ShieldWall")->activeSelf(); }
    // The player is put back before each frame, so being pushed out of the arena cannot build up
    // the time away that resets the fight.
    void hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            enterArena();
            w.step();
        }
    }
    void bulletAtHound() { shootAt(hound()->transform().position()); }
    // Brings the hound down with one burst after setting its HP low.
    void felled() {
        // With 1 HP left a single burst is enough. The wait ends as soon as Phase turns to 1,
        // within 10 frames. A failed ASSERT leaves only this helper and not the calling test, so
        // later checks would still run.
        assistant().HP = 1;
        spawn("EnergyBurst", hound()->transform().position());
        ASSERT_GT(stepUntil([&] { return foreman().Phase == 1; }, 10), 0);
    }
};

TEST_F(Boss006Rules, InTheFirstPhaseOnlyTheHoundCanBeHurt) {
    loadForeman(1300, 300);
    enterArena();
    // At 60 frames a second 6 frames are 0.1 s, short of the 0.5 s delay; the 30 frames that
    // follow bring it to 0.6 s, just past it.
    hold(6);
    EXPECT_EQ(houndPath().currentStateName(), "Idle") << "the hound waits for the delay";
    hold(30);
    EXPECT_TRUE(foreman().isBattleStart);
    EXPECT_TRUE(assistant().isBattleStart);
    EXPECT_EQ(houndPath().currentStateName(), "Battle");
    EXPECT_EQ(bossPath().currentStateName(), "Idle");
    // The foreman ignores bullets and bursts entirely.
    bulletAtBoss();
    burstAtBoss();
    bool flashed = false;
    // The flash is sampled on every frame because it is over within two, so a single look at the
    // end could miss it.
    for (int i = 0; i < 8; ++i) {
        hold(1);
        if (bossFlash() > 0) flashed = true;
    }
    EXPECT_FLOAT_EQ(foreman().HP, 1300);
    EXPECT_FALSE(flashed);
    // The text shows a hundred times the health: 1300 reads as 130000.
    EXPECT_EQ(hpText(), "130000 / 130000");
    // The hound takes the player's bullet damage and flashes for 0.03 s.
    bulletAtHound();
    ASSERT_GT(stepUntil([&] { return assistant().HP < 300; }, 6), 0);
    EXPECT_FLOAT_EQ(assistant().HP, 300 - player().BulletDamage);
    EXPECT_FLOAT_EQ(houndFlash(), 0.5f);
    w.step();
    EXPECT_FLOAT_EQ(houndFlash(), 0);
}

TEST_F(Boss006Rules, TheHoundsFallTakesItsHealthOffTheForemanAndStartsTheSecondPhaseOnce) {
    loadForeman(1300, 300);
    enterArena();
    hold(40);
    felled();
    // The foreman loses the hound's full 300 and not the 1 HP that felled left it with: 1300 - 300
    // = 1000.
    EXPECT_FLOAT_EQ(foreman().HP, 1000) << "the bar shows both creatures' health";
    EXPECT_FALSE(shieldShown());
    EXPECT_FLOAT_EQ(assistant().HP, 300) << "refilled, and ignored from now on";
    // The animators are given two frames to act on their triggers before their states are read.
    hold(2);
    EXPECT_EQ(houndPath().currentStateName(), "Dead");
    EXPECT_TRUE(foreman().isPhase2);
    EXPECT_EQ(bossPath().currentStateName(), "Battle");
    // Hits on the fallen hound do nothing more to the foreman.
    for (int i = 0; i < 3; ++i) {
        // The HP is lowered again each time so that every burst would be deadly if it still
        // counted; a second fall would take the foreman to 700.
        assistant().HP = 1;
        spawn("EnergyBurst", hound()->transform().position());
        hold(4);
    }
    EXPECT_FLOAT_EQ(foreman().HP, 1000);
    EXPECT_EQ(foreman().Phase, 1);
    // Now the foreman takes damage.
    bulletAtBoss();
    hold(4);
    EXPECT_FLOAT_EQ(foreman().HP, 1000 - player().BulletDamage);
}

TEST_F(Boss006Rules, AHoundWithAtLeastTheForemansHealthEndsTheFightWithItsFall) {
    // Equal health is the boundary case: 300 - 300 leaves exactly 0, which must already count as
    // defeat.
    loadForeman(300, 300);
    enterArena();
    hold(40);
    felled();
    hold(2);
    EXPECT_EQ(boss(), nullptr);
    EXPECT_EQ(hound(), nullptr) << "the defeat removes the hound with its foreman";
    w.step(30);
    // Two creatures go, yet the player is credited with one kill.
    EXPECT_EQ(player().KillMonsters, 1);
    EXPECT_TRUE(player().isClear);
    EXPECT_EQ(countNamed("Boss006DeathEffect"), 2);
}

TEST_F(Boss006Rules, AnAwayResetInTheSecondPhaseStartsOverWithTheHound) {
    loadForeman(1300, 300);
    // The second round runs on what the reset left behind, so anything not restored, such as the
    // phase or the hound's state, shows up there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        enterArena();
        hold(40);
        EXPECT_EQ(houndPath().currentStateName(), "Battle") << "every battle begins with the hound";
        felled();
        bulletAtBoss();
        hold(10);
        EXPECT_LT(foreman().HP, 1000);
        leaveArena();
        // 1.2 s is past the time away that triggers the reset; the stream test shows that 0.8 s is
        // not yet enough.
        w.stepSeconds(1.2f);
        EXPECT_FLOAT_EQ(foreman().HP, 1300);
        EXPECT_FLOAT_EQ(assistant().HP, 300);
        EXPECT_EQ(foreman().Phase, 0);
        EXPECT_FALSE(foreman().isPhase2);
        EXPECT_FALSE(foreman().isBattleStart);
        EXPECT_FALSE(assistant().isBattleStart);
        EXPECT_TRUE(shieldShown());
        EXPECT_EQ(houndPath().currentStateName(), "Idle");
        EXPECT_EQ(bossPath().currentStateName(), "Idle");
    }
}

TEST_F(Boss006Rules, TheStreamRunsOnWhileThePlayerIsAwayUntilTheReset) {
    // With no delay and both paths held, the stream started below is the only source of bolts to
    // count.
    loadForeman(1300, 300, 0, true);
    enterArena();
    hold(5);
    ASSERT_EQ(w.callOperation(*boss(), "Boss006.isAttack001Start"), 1);
    hold(30);
    // 30 frames are half a second, and 0.5 / 0.06 is a little over 8; the timer can only fire on
    // whole frames, hence the range of 6 to 8.
    const int inArena = countNamed("Boss006Bolt");
    EXPECT_GE(inArena, 6);
    EXPECT_LE(inArena, 8) << "a bolt each 0.06 s or so";
    leaveArena();
    const int before = countNamed("Boss006Bolt");
    w.stepSeconds(0.8f);
    EXPECT_GT(countNamed("Boss006Bolt"), before) << "still firing while away";
    w.stepSeconds(0.4f);
    EXPECT_FALSE(foreman().isAttack001);
    // The clock is read after the reset and again half a second later. An equal value proves that
    // it stands still, and a value above 1 that it kept the time from the arena and from the time
    // away.
    const float clock = foreman().Attack001Timer;
    w.stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(foreman().Attack001Timer, clock) << "off after the reset";
    EXPECT_GT(clock, 1.0f) << "the clock is never reset";
}

TEST_F(Boss006Rules, TheRingIsTwelveBoltsThirtyDegreesApartFromTheAim) {
    loadForeman(1300, 300, 0, true);
    enterArena();
    hold(3);
    const int sounds = oneShots("sfx_wind_shot");
    ASSERT_EQ(w.callOperation(*boss(), "Boss006.Attack002"), 1);
    // The bolts are listed before any frame is stepped, so they still stand at the muzzle. The
    // loop below pairs them by index, so it also fixes their order: each is 30 degrees further
    // than the one before.
    const std::vector<engine::GameObject*> bolts = alive("Boss006Bolt");
    ASSERT_EQ(bolts.size(), 12u);
    EXPECT_EQ(oneShots("sfx_wind_shot"), sounds + 1);
    const engine::Transform& muzzle = boss()->transform().find("Muzzle")->transform();
    for (int i = 0; i < 12; ++i) {
        const float want = muzzle.rotation().zDegrees() + 30.0f * static_cast<float>(i);
        // Angles may differ by whole turns, so the difference is folded into -180 to 180. For a
        // wanted 250 and a bolt reading -110 it is -360; adding 900 gives 540, the remainder by
        // 360 is 180, and taking off 180 leaves 0. The 720 keeps the value positive, as fmod keeps
        // the sign of its input.
        const float gap = std::fmod(bolts[i]->transform().rotation().zDegrees() - want + 720.0f + 180.0f, 360.0f) - 180.0f;
        EXPECT_NEAR(gap, 0, 0.05f) << i;
        EXPECT_NEAR(bolts[i]->transform().position().x, muzzle.position().x, 1e-4f);
    }
}

}  // namespace
}  // namespace boss_test
