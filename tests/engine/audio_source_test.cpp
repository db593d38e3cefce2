// Audio sources on the silent back end: what a player would hear, as recorded.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/master_volume.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/log.hpp"
#include "support/fixture.hpp"

using engine::AudioEventKind;

namespace {

// Puts the master volume back whatever a test does to it.
struct MasterVolumeGuard {
    // Declared ahead of the Rig in a test, it is destroyed after it, so the volume goes back once
    // that world is gone.
    ~MasterVolumeGuard() { engine::setMasterVolume(1); }
};

const char* kScene = R"({"objects": [
  {"name": "Player_root", "components": [{"type": "AudioSource", "volume": 0.5}]},
  {"name": "BGM", "components": [{"type": "AudioSource", "clip": "music_meadow", "loop": true, "volume": 0.8}]},
  {"name": "BossBGM", "active": false, "components": [{"type": "AudioSource", "clip": "music_boss", "loop": true}]},
  {"name": "Quiet", "components": [{"type": "AudioSource", "clip": "sfx_coin", "playOnAwake": false}]}
]})";

// Loads the scene and keeps a pointer to the silent back end, whose records the tests read. The
// pointer is null if the world has no audio system or doesn't use that back end, and it shouldn't
// be used once the world is gone.
struct Rig {
    testing_support::TestWorld world;
    engine::SilentAudioBackend* out = nullptr;
    Rig() {
        world.load(kScene);
        auto* system = world.subsystem<engine::AudioSystem>();
        out = system ? system->silent() : nullptr;
    }
    engine::AudioSource* source(const char* name) {
        // Hidden objects are included because BossBGM starts inactive. An unknown name gives null.
        engine::GameObject* go = world.findIncludingInactive(name);
        return go ? go->getComponent<engine::AudioSource>() : nullptr;
    }
};

}  // namespace

TEST(AudioSource, OneShotsAreRecordedWithTheirVolumeFactor) {
    Rig r;
    ASSERT_NE(r.out, nullptr);
    // Three frames first, so that the frame number stored with each shot can be checked against 3.
    r.world.step(3);
    r.out->clearRecords();
    engine::AudioSource* player = r.source("Player_root");
    player->playOneShot("sfx_hurt", 1);
    player->playOneShot("sfx_player_die", 0.8f);
    auto shots = r.out->recordsOf(AudioEventKind::OneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "sfx_hurt");
    // The recorded volume is already the product of source and factor: 0.5 x 1 here, 0.5 x 0.8 =
    // 0.4 for the second shot.
    EXPECT_FLOAT_EQ(shots[0].volume, 0.5f);
    EXPECT_EQ(shots[1].clip, "sfx_player_die");
    EXPECT_FLOAT_EQ(shots[1].volumeScale, 0.8f);
    EXPECT_FLOAT_EQ(shots[1].volume, 0.4f);  // the source's 0.5 times the factor
    EXPECT_EQ(shots[1].source, "Player_root");
    EXPECT_EQ(shots[1].frame, 3);
    EXPECT_FALSE(shots[1].loop);
    // The source has no clip of its own; a running one-shot is enough to count as playing.
    EXPECT_TRUE(player->isPlaying());
}

// Showing and hiding act at once: each record is checked right after setActive, with no frame
// between.
TEST(AudioSource, PlayOnAwakeStartsWhenShownAndHidingStops) {
    Rig r;
    auto plays = r.out->recordsOf(AudioEventKind::Play);
    ASSERT_EQ(plays.size(), 1u);  // BGM; the hidden boss music and the quiet source wait
    EXPECT_EQ(plays[0].clip, "music_meadow");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
    r.world.step(30);
    EXPECT_TRUE(r.out->recordsOf(AudioEventKind::Play, "music_boss").empty());

    r.world.findIncludingInactive("BossBGM")->setActive(true);
    EXPECT_EQ(r.out->recordsOf(AudioEventKind::Play, "music_boss").size(), 1u);
    EXPECT_TRUE(r.source("BossBGM")->isPlaying());
    r.world.find("BossBGM")->setActive(false);
    EXPECT_EQ(r.out->recordsOf(AudioEventKind::Stop, "music_boss").size(), 1u);
    EXPECT_FALSE(r.source("BossBGM")->isPlaying());
    r.world.findIncludingInactive("BossBGM")->setActive(true);
    // Records add up, so 2 means one new Play for the second showing.
    EXPECT_EQ(r.out->recordsOf(AudioEventKind::Play, "music_boss").size(), 2u);
}

TEST(AudioSource, MasterVolumeScalesWhatIsHeardAlsoWhilePlaying) {
    MasterVolumeGuard guard;
    // Set before the rig loads the scene, because the music starts during loading and its record
    // must already carry 0.5.
    engine::setMasterVolume(0.5f);
    Rig r;
    engine::AudioSource* bgm = r.source("BGM");
    auto plays = r.out->recordsOf(AudioEventKind::Play, "music_meadow");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].masterVolume, 0.5f);
    r.world.step();
    r.out->clearRecords();
    bgm->playOneShot("sfx_coin", 0.5f);
    auto shot = r.out->recordsOf(AudioEventKind::OneShot).at(0);
    // The record keeps the master volume apart from its own: 0.8 x 0.5 = 0.4, times the master 0.5
    // gives 0.2 heard.
    EXPECT_FLOAT_EQ(shot.volume * shot.masterVolume, 0.8f * 0.5f * 0.5f);

    engine::setMasterVolume(0.25f);
    // The new master volume reaches running voices with this frame. Both the music and the coin
    // (0.4 s long) are still playing, hence 2 below.
    r.world.step();
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_EQ(r.out->playingCount(), 2u);
    EXPECT_NEAR(r.out->effectiveVolume(bgm->clipVoice()), 0.8f * 0.25f, 1e-6f);
}

TEST(AudioSource, LoweringTheVolumeEveryFrameFadesTheMusicOut) {
    Rig r;
    engine::AudioSource* bgm = r.source("BGM");
    r.world.step();
    // The voice is taken once and reused, so the fade is measured on the same sound throughout.
    const engine::VoiceId music = bgm->clipVoice();
    float heard = r.out->effectiveVolume(music);
    EXPECT_NEAR(heard, 0.8f, 1e-6f);
    // Each frame takes off 0.5 / 60, about 0.0083, so 0.8 is gone after roughly 96 frames. The
    // limit of 200 only keeps the loop from running forever if the volume doesn't fall.
    for (int frame = 0; frame < 200 && bgm->volume > 0; ++frame) {
        bgm->volume -= 0.5f * r.world.time().deltaTime;
        r.world.step();
        float now = r.out->effectiveVolume(music);
        EXPECT_LE(now, heard);
        heard = now;
    }
    // The last subtraction may land slightly below zero, but what is heard must come out as
    // silence.
    EXPECT_NEAR(heard, 0.0f, 1e-6f);
    bgm->volume = 0;
    bgm->stop();
    EXPECT_FALSE(bgm->isPlaying());
    EXPECT_EQ(r.out->recordsOf(AudioEventKind::Stop, "music_meadow").size(), 1u);
}

// Sounds run on real time, not on the world's scaled time: 20 frames are 0.33 s and the coin still
// plays, 26 are 0.43 s and it has ended, all at time scale 0.
TEST(AudioSource, ClipsEndAfterTheirLengthInRealTimeEvenWhilePaused) {
    Rig r;
    engine::AudioSource* quiet = r.source("Quiet");
    EXPECT_FALSE(quiet->isPlaying());
    quiet->play();  // sfx_coin lasts 0.4 s
    r.world.setTimeScale(0);
    r.world.step(20);
    EXPECT_TRUE(quiet->isPlaying());
    r.world.step(6);
    EXPECT_FALSE(quiet->isPlaying());
    EXPECT_TRUE(r.source("BGM")->isPlaying());  // looped music goes on
}

// stop ends the clip first and then the one-shots in the order they began. The count of 3 also
// shows that the music of the other source is left alone.
TEST(AudioSource, StopEndsTheClipAndEveryOneShot) {
    Rig r;
    engine::AudioSource* quiet = r.source("Quiet");
    quiet->play();
    quiet->playOneShot("sfx_jump");
    quiet->playOneShot("sfx_shot", 0.3f);
    quiet->stop();
    EXPECT_FALSE(quiet->isPlaying());
    auto stops = r.out->recordsOf(AudioEventKind::Stop);
    ASSERT_EQ(stops.size(), 3u);
    EXPECT_EQ(stops[0].clip, "sfx_coin");
    EXPECT_EQ(stops[1].clip, "sfx_jump");
    EXPECT_EQ(stops[2].clip, "sfx_shot");
    quiet->playOneShot("sfx_no_coins");  // as the upgrade page does after a stop
    EXPECT_TRUE(quiet->isPlaying());
}

// Both the bare name and the name with its component type in front must find the operation, which
// is how scene data and events reach a source without a pointer to it.
TEST(AudioSource, PlayAndStopAreOperationsByName) {
    Rig r;
    engine::GameObject* quiet = r.world.find("Quiet");
    EXPECT_EQ(r.world.callOperation(*quiet, "play"), 1);
    EXPECT_EQ(r.out->recordsOf(AudioEventKind::Play, "sfx_coin").size(), 1u);
    EXPECT_EQ(r.world.callOperation(*quiet, "AudioSource.stop"), 1);
    EXPECT_EQ(r.out->recordsOf(AudioEventKind::Stop, "sfx_coin").size(), 1u);
}

TEST(AudioSource, MissingSoundsAndHiddenSourcesAreFaultsLoggedOnce) {
    Rig r;
    // Emptied so that faults reported by earlier tests don't suppress the messages counted here.
    engine::clearFaultMemory();
    engine::LogCapture log;
    engine::AudioSource* player = r.source("Player_root");
    for (int i = 0; i < 3; ++i) {
        player->playOneShot("sfx_does_not_exist");
        // An empty reference is a fault of its own, with a different message from a name that
        // can't be found.
        player->playOneShot(engine::SoundRef());
        r.source("BossBGM")->play();
    }
    EXPECT_EQ(log.countContaining("cannot play sound \"sfx_does_not_exist\""), 1);
    EXPECT_EQ(log.countContaining("playOneShot was given no sound"), 1);
    EXPECT_EQ(log.countContaining("BossBGM: AudioSource: play on a hidden"), 1);
    // A refused sound must leave no record, otherwise other tests would count it as heard.
    EXPECT_TRUE(r.out->recordsOf(AudioEventKind::OneShot).empty());
}
