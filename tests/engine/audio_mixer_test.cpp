// The SDL_mixer back end on SDL's dummy driver (as in CI), and the fall back to silence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/master_volume.hpp"
#include "engine/core/log.hpp"
#include "support/fixture.hpp"

namespace {

// New worlds ask for the device while this lives; the driver is the dummy one unless the
// environment already names one.
struct DeviceOutput {
    // Has to be created before the world in a test, because a world picks its back end when it is
    // made. The last argument 0 keeps a driver that is already set.
    DeviceOutput() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::setAudioOutput(engine::AudioOutput::Device);
    }
    // Output choice and master volume are global, so both are put back for the tests that follow.
    ~DeviceOutput() {
        engine::setAudioOutput(engine::AudioOutput::Silent);
        engine::setMasterVolume(1);
    }
};

const char* kScene = R"({"objects": [
  {"name": "BGM", "components": [{"type": "AudioSource", "clip": "music_ruins", "loop": true, "volume": 0.8}]},
  {"name": "Player_root", "components": [{"type": "AudioSource"}]}
]})";

}  // namespace

// Whether a device opens depends on the machine, so both back ends are accepted, and all checks
// after that have to hold for either.
TEST(AudioMixer, DeviceBackEndPlaysOrFallsBackWithoutCrashing) {
    DeviceOutput device;
    testing_support::TestWorld w;
    w.load(kScene);
    engine::AudioSystem* system = w.subsystem<engine::AudioSystem>();
    ASSERT_NE(system, nullptr);
    engine::AudioSource* bgm = w.find("BGM")->getComponent<engine::AudioSource>();
    engine::AudioSource* player = w.find("Player_root")->getComponent<engine::AudioSource>();
    const std::string backend = system->backend().name();
    ASSERT_TRUE(backend == "sdl_mixer" || backend == "silent") << backend;
    w.step(5);
    player->playOneShot("sfx_jump", 0.5f);
    EXPECT_TRUE(bgm->isPlaying());
    EXPECT_TRUE(player->isPlaying());
    engine::setMasterVolume(0.5f);
    w.step();
    const float heard = system->backend().effectiveVolume(bgm->clipVoice());
    // SDL_mixer keeps volumes as whole steps from 0 to 128. 0.8 x 0.5 = 0.4 would be 51.2 steps,
    // so the value read back can be off by part of a step; the tolerance is one full step.
    EXPECT_NEAR(heard, 0.8f * 0.5f, 1.0f / 128.0f) << backend;
    bgm->volume = 0.2f;
    // A changed volume reaches the running voice with the next frame, so each change is followed
    // by a step before it is measured.
    w.step();
    EXPECT_NEAR(system->backend().effectiveVolume(bgm->clipVoice()), 0.2f * 0.5f, 1.0f / 128.0f) << backend;
    bgm->stop();
    EXPECT_FALSE(bgm->isPlaying());
    w.step(30);
}

// The first world holds the device while the second one is made. If the first had to fall back
// itself, both are silent and the name check still holds.
TEST(AudioMixer, ASecondWorldWhileTheDeviceIsTakenIsSilent) {
    DeviceOutput device;
    testing_support::TestWorld first;
    first.load(kScene);
    testing_support::TestWorld second;
    second.load(kScene);
    const std::string a = first.subsystem<engine::AudioSystem>()->backend().name();
    EXPECT_STREQ(second.subsystem<engine::AudioSystem>()->backend().name(), "silent");
    if (a == "sdl_mixer") {
        EXPECT_NE(second.subsystem<engine::AudioSystem>()->silent(), nullptr);
    }
    first.step(3);
    second.step(3);
}

TEST(AudioMixer, NoDeviceFallsBackToSilentAndSaysSoOnceInPlainWords) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from getenv may no longer be valid after setenv.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::LogCapture log;
    auto one = engine::makeAudioBackend(engine::AudioOutput::Device);
    auto two = engine::makeAudioBackend(engine::AudioOutput::Device);
    // Restored before the checks, so the bad driver name doesn't outlive the two attempts whatever
    // they gave.
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else unsetenv("SDL_AUDIODRIVER");
    EXPECT_STREQ(one->name(), "silent");
    EXPECT_STREQ(two->name(), "silent");
    // Two back ends were asked for, but the player is told just once.
    EXPECT_EQ(log.countContaining("Sound is off: SDL audio did not start"), 1);
    EXPECT_EQ(log.countContaining("The game goes on without sound."), 1);
}
