// The switch from the stage music to the boss music and the final fade-out, with the audio on
// the silent back end, which records what was played and stopped.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_backend.hpp"
#include "game/stage/bgm_controller.hpp"
#include "support/fixture.hpp"

namespace {

// Drives the gate by moving a kinematic Runner in and out of its trigger box, then follows the
// switch by counting frames of 1/60 s. Volumes are read from the two sources, plays and stops from
// the silent back end's records.
class BossMusic : public ::testing::Test {
protected:
    // Builds the scene with the boss music object shown or hidden and both volumes written into
    // the JSON, fills the pointers below and runs one frame, so that tests begin with the stage
    // music already playing.
    void load(bool bossShown = false, float stageVolume = 0.5f, float bossVolume = 0.8f) {
        w.load(R"({"objects": [
          {"name": "BGM", "components": [{"type": "AudioSource", "clip": "music_ruins", "loop": true, "volume": )" +
               std::to_string(stageVolume) + R"(}]},
          {"name": "BossBGM", "active": )" + (bossShown ? "true" : "false") +
               R"(, "components": [{"type": "AudioSource", "clip": "music_boss", "loop": true, "volume": )" +
               std::to_string(bossVolume) + R"(}]},
          {"name": "BossGate", "layer": "Trigger", "position": [10, 0], "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [2, 4]},
            {"type": "BGMController", "BGM": "BGM", "BossBGM": "BossBGM", "BossBGMObject": "BossBGM"}]},
          {"name": "Runner", "tag": "Player", "position": [0, 0], "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"}, {"type": "BoxCollider2D", "size": [0.8, 1.4]}]}]})");
        ctl = w.find("BossGate")->getComponent<game::BGMController>();
        bgm = w.find("BGM")->getComponent<engine::AudioSource>();
        // The object may start hidden, so it has to be searched for among inactive objects too.
        boss = w.findIncludingInactive("BossBGM")->getComponent<engine::AudioSource>();
        w.step();
    }
    // The step inside is already the first frame of the switch, which is why tests add 1 to the
    // frames they count afterwards.
    void enter() {
        w.find("Runner")->transform().setPosition({10, 0, 0});
        w.step();
    }
    void leave() {
        w.find("Runner")->transform().setPosition({0, 0, 0});
        w.step();
    }
    // Counts from the start of the world, so a test that asks what a later event added compares
    // with an earlier count.
    int records(engine::AudioEventKind kind, const std::string& clip) {
        return static_cast<int>(w.subsystem<engine::AudioSystem>()->silent()->recordsOf(kind, clip).size());
    }
    // Asks before stepping, so a condition that already holds gives 0. At the limit it returns the
    // limit, and the caller's range check fails instead of the test hanging.
    template <class F>
    int framesUntil(F done, int limit = 1200) {
        int n = 0;
        while (!done() && n < limit) {
            w.step();
            ++n;
        }
        return n;
    }
    bool bossShown() { return w.findIncludingInactive("BossBGM")->activeSelf(); }

    testing_support::TestWorld w;
    // These point into the world `w`, which owns the objects; they are null until load has run.
    game::BGMController* ctl = nullptr;
    engine::AudioSource* bgm = nullptr;
    engine::AudioSource* boss = nullptr;
};

TEST_F(BossMusic, TheStageMusicFadesInItsTimeThenSilenceThenTheBossMusicRisesToItsVolume) {
    load(false, 0.5f, 0.8f);
    EXPECT_EQ(records(engine::AudioEventKind::Play, "music_ruins"), 1);
    enter();
    ASSERT_TRUE(ctl->isTrigger);
    // 0.5 at 0.5 per second: silent and stopped after one second.
    int silent = 1 + framesUntil([&] { return bgm->volume <= 0; });
    EXPECT_NEAR(silent, 60, 1);
    // The source is stopped only in a frame after its volume has reached zero, so one more is
    // needed.
    w.step();
    EXPECT_GE(records(engine::AudioEventKind::Stop, "music_ruins"), 1);
    EXPECT_FALSE(bossShown());
    // Shown 3.5 s after the player walked in.
    int shownAt = silent + 1 + framesUntil([&] { return bossShown(); });
    EXPECT_NEAR(shownAt, 210, 1);
    EXPECT_EQ(records(engine::AudioEventKind::Play, "music_boss"), 1);
    // The controller keeps the volume the source was set to before lowering it, as the goal of the
    // rise.
    EXPECT_FLOAT_EQ(ctl->bossVolumeTaken(), 0.8f);
    EXPECT_LT(boss->volume, 0.05f);
    // 0.8 at 0.5 per second: 1.6 s more, then exactly its own volume and the switch is over.
    int risen = framesUntil([&] { return !ctl->isTrigger; });
    EXPECT_NEAR(risen, 96, 2);
    EXPECT_FLOAT_EQ(boss->volume, 0.8f);
    // The clock goes back to zero so that a later entry starts a full switch again.
    EXPECT_FLOAT_EQ(ctl->switchTime(), 0);
    EXPECT_FLOAT_EQ(bgm->volume, 0);
    w.step(120);
    EXPECT_FLOAT_EQ(boss->volume, 0.8f);
}

TEST_F(BossMusic, EnteringAgainAfterTheSwitchChangesNothingAudibleAndEndsAtOnceLater) {
    load();
    enter();
    framesUntil([&] { return !ctl->isTrigger; });
    leave();
    enter();
    ASSERT_TRUE(ctl->isTrigger);
    const int playsBefore = records(engine::AudioEventKind::Play, "music_boss");
    // The volume checks sit inside the condition, so they run for each frame of the second switch
    // and not just at its end.
    int frames = framesUntil([&] {
        EXPECT_FLOAT_EQ(boss->volume, 0.8f);
        EXPECT_FLOAT_EQ(bgm->volume, 0);
        return !ctl->isTrigger;
    });
    // The full 3.5 s pass again, but no rise follows because the boss music is already at its
    // volume.
    EXPECT_NEAR(frames, 210, 2);
    EXPECT_FLOAT_EQ(boss->volume, 0.8f);
    EXPECT_EQ(records(engine::AudioEventKind::Play, "music_boss"), playsBefore);
    EXPECT_EQ(records(engine::AudioEventKind::Play, "music_ruins"), 1);
}

TEST_F(BossMusic, LeavingAndReenteringDuringTheSwitchDoesNotRestartIt) {
    load();
    enter();
    w.step(60);
    leave();
    w.step(30);
    enter();
    // The frames so far are 1 + 60 + 1 + 30 + 1 = 93; a restart at the second entry would leave
    // the clock near zero.
    EXPECT_NEAR(ctl->switchTime(), 93.0f / 60.0f, 0.02f);
    int more = framesUntil([&] { return bossShown(); });
    EXPECT_NEAR(93 + more, 210, 2);
}

TEST_F(BossMusic, ABossMusicObjectAlreadyShownStaysShownAndStillRisesFromZero) {
    load(true, 0.5f, 0.6f);
    enter();
    // With the frame in enter this makes 209, one short of the 210 at which the boss music drops
    // to zero and begins to rise.
    w.step(208);
    EXPECT_TRUE(bossShown());
    EXPECT_FLOAT_EQ(boss->volume, 0.6f);
    w.step(2);
    EXPECT_LT(boss->volume, 0.05f);
    EXPECT_TRUE(bossShown());
    framesUntil([&] { return !ctl->isTrigger; });
    EXPECT_FLOAT_EQ(boss->volume, 0.6f);
}

TEST_F(BossMusic, TheFadeOutSilencesBothForGoodAndCancelsTheRiseDuringASwitch) {
    load(true, 0.5f, 0.8f);
    ctl->BGMFadeOut();
    w.step(60);
    EXPECT_NEAR(bgm->volume, 0.0f, 1e-4f);
    // Both sources lose 0.5 a second: after one second the stage music is at 0 and the boss music
    // at 0.8 - 0.5 = 0.3.
    EXPECT_NEAR(boss->volume, 0.3f, 0.01f);
    w.step(120);
    EXPECT_FLOAT_EQ(boss->volume, 0);
    EXPECT_FLOAT_EQ(bgm->volume, 0);
    EXPECT_TRUE(ctl->isBGMFadeOut);
}

TEST_F(BossMusic, AFadeOutDuringTheSwitchHalvesTheStageFadeAndHoldsTheBossMusicSilent) {
    load(false, 0.5f, 0.8f);
    enter();
    ctl->BGMFadeOut();
    int silent = 1 + framesUntil([&] { return bgm->volume <= 0; });
    // The switch and the fade-out each take 0.5 a second, together 1, so a volume of 0.5 lasts 30
    // frames instead of 60.
    EXPECT_NEAR(silent, 30, 1);
    framesUntil([&] { return bossShown(); });
    // Here the rise adds what the fade-out takes away, so even after 5 s the volume stays at zero
    // and the switch does not end.
    w.step(300);
    EXPECT_TRUE(ctl->isTrigger);
    EXPECT_NEAR(boss->volume, 0.0f, 1e-5f);
}

}  // namespace
