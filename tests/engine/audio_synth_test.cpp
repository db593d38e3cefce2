// Sound recipes: what synthesis makes of them, and how bad ones are reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_bank.hpp"
#include "engine/audio/sound_recipe.hpp"
#include "engine/audio/synth.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/scene_loader.hpp"
#include "support/temp_assets.hpp"

namespace {

// A recipe that fails to parse is reported here with its error text, but the expectation is not
// fatal and null is still returned. A test that reads the clip afterwards should assert on it
// first.
engine::SoundClipPtr make(const std::string& text) {
    std::string error;
    auto c = engine::soundFromText("test", "sounds/test.json", text, error);
    EXPECT_NE(c, nullptr) << error;
    return c;
}

// Loudness of samples from up to but not including to, scaled so that full scale is 1: a stretch
// held at 16384 gives 0.5. An empty stretch gives 0 and not a division by zero.
double rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    // The end is cut to the clip before both the sum and the division, so the mean covers just the
    // samples that were read.
    to = std::min(to, s.size());
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return to > from ? std::sqrt(sum / static_cast<double>(to - from)) / 32768.0 : 0;
}

// Rising zero crossings per second over a stretch of samples: the pitch of a plain tone.
double pitchOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
    // The count starts at from + 1 because each sample is compared with the one before it. The end
    // is not cut to the clip as in rms, so the caller must keep the stretch inside it.
    int rises = 0;
    for (std::size_t i = from + 1; i < to; ++i) rises += (s[i - 1] < 0 && s[i] >= 0) ? 1 : 0;
    // 22050 is the sample rate. From 2205 to 20000 a 440 Hz tone rises about 355 times, and 355 *
    // 22050 / 17795 is 439.9. One crossing more or less moves the result by about 1.2 Hz, which
    // the tolerance of 3 allows for.
    return rises * 22050.0 / static_cast<double>(to - from);
}

}  // namespace

TEST(AudioSynth, EffectHasTheLengthOfItsEnvelopeAndIsAudible) {
    // The four times add up to 0.01 + 0.04 + 0.2 + 0.05 = 0.3 s, or 6615 samples. The sustain
    // level holds from 0.05 s to 0.25 s, and the stretch measured below, 0.1 s to 0.2 s, lies
    // inside it.
    auto c = make(R"({"wave": "square", "pitch": 440, "attack": 0.01, "decay": 0.04, "sustain": 0.5, "hold": 0.2, "release": 0.05})");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->sampleRate(), 22050);
    // This has to come before the first call of samples(), since it is about a clip whose samples
    // have not been asked for.
    EXPECT_FALSE(c->synthesised());  // known length, nothing made yet
    EXPECT_EQ(c->sampleCount(), static_cast<std::size_t>(0.3 * 22050 + 0.5));
    EXPECT_EQ(c->samples().size(), c->sampleCount());
    EXPECT_NEAR(c->seconds(), 0.3f, 1e-3f);
    EXPECT_GT(rms(c->samples(), 2205, 4410), 0.2);      // sustaining
    EXPECT_LT(std::abs(c->samples().front()), 200);     // starts from silence (attack)
    EXPECT_LT(std::abs(c->samples().back()), 200);      // and fades out (release)
    // A second clip from the same text must match sample for sample, so synthesis may not depend
    // on anything outside the recipe.
    EXPECT_EQ(c->samples(), make(R"({"wave": "square", "pitch": 440, "attack": 0.01, "decay": 0.04, "sustain": 0.5, "hold": 0.2, "release": 0.05})")->samples());
}

TEST(AudioSynth, PitchAndSlideAreWhatTheRecipeSays) {
    auto flat = make(R"({"wave": "sine", "pitch": 440, "attack": 0.01, "sustain": 1, "hold": 1, "release": 0.01})");
    EXPECT_NEAR(pitchOf(flat->samples(), 2205, 20000), 440, 3);
    // Twelve semitones double 220 Hz to 440 Hz. The slide takes 0.5 s, which is 11025 samples, so
    // the stretch from 12000 on hears just the final pitch.
    auto slide = make(R"({"wave": "sine", "pitch": 220, "slide": 12, "slideTime": 0.5, "attack": 0.01, "sustain": 1, "hold": 1, "release": 0.01})");
    EXPECT_NEAR(pitchOf(slide->samples(), 12000, 20000), 440, 3);  // an octave up once the slide is done
    // The first tenth of a second must still be near 220 Hz. A tone that jumped straight to 440
    // would pass the check above and fail here.
    EXPECT_LT(pitchOf(slide->samples(), 200, 2200), 240);
}

TEST(AudioSynth, MusicLoopLastsItsBeatsAndWrapsItsTail) {
    // 120 bpm: 4 steps of half a beat = 1 s. The last note rings past the end into the start.
    auto c = make(R"({"tempo": 120, "voices": [
        {"wave": "triangle", "step": 0.5, "release": 0.2, "sustain": 0.8, "notes": "- C4 - A4"},
        {"wave": "noise", "step": 1, "decay": 0.05, "sustain": 0, "notes": "C7 -"}]})");
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->music());
    // Both voices last two beats, so the loop is exactly 1 s. If the 0.2 s release of the last
    // note were appended and not wrapped, there would be 4410 samples more.
    EXPECT_EQ(c->samples().size(), 22050u);
    EXPECT_GT(rms(c->samples(), 0, 1000), 0.01);       // the wrapped release of A4 (and the hat)
    // One step of the triangle voice is 0.25 s, about 5512 samples, so C4 sounds from 5512 to
    // 11025 and A4 from 16537 to the end.
    EXPECT_GT(rms(c->samples(), 6000, 10000), 0.1);    // C4
    // C4's release runs 4410 samples past 11025, to about 15435. The stretch starts after that and
    // stops before A4 comes in at 16537.
    EXPECT_LT(rms(c->samples(), 15600, 16500), 0.01);  // the rest, once C4's 0.2 s release has ended
    EXPECT_GT(rms(c->samples(), 17000, 21000), 0.1);   // A4
}

TEST(AudioSynth, NoteNames) {
    struct Case {
        const char* token;
        float hz;
    };
    // A frequency of 0 is the answer expected for a token that is not a note: an unknown letter, a
    // missing octave, an octave out of range or an empty string. Lower case letters are accepted.
    const Case cases[] = {{"A4", 440}, {"C4", 261.63f}, {"F#3", 185.0f}, {"Bb5", 932.33f}, {"c5", 523.25f},
                          {"A0", 27.5f}, {"H4", 0}, {"C9", 0}, {"C", 0}, {"C#", 0}, {"Cb45", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_NEAR(engine::noteFrequency(c.token), c.hz, 0.05f) << c.token;
}

TEST(AudioSynth, BadRecipesNameTheFileThePlaceAndTheProblem) {
    struct Case {
        const char* text;
        const char* place;
        const char* problem;
    };
    // The place "/:" means the recipe as a whole; its colon keeps a deeper path such as "/wave:"
    // from matching. Layers and voices count from 0 but notes from 1, so H4 is note 3. Lengths are
    // judged on the total: 16 beats repeated 8 times at 30 bpm is 256 s, far over 60.
    const Case cases[] = {
        {"{\"wave\": ", "line 1", "not valid JSON"},
        {R"([1, 2])", "sounds/test.json: /:", "a sound recipe is an object"},
        {R"({"wave": "sqare", "pitch": 440})", "/wave", "\"sqare\" is not one of"},
        {R"({"wave": "square"})", "sounds/test.json: /:", "missing \"pitch\""},
        {R"({"wave": "square", "pitch": 440, "volume": 2})", "/volume", "from 0 to 1"},
        {R"({"wave": "square", "pitch": 440, "atack": 0.1})", "/atack", "unknown key \"atack\""},
        {R"({"wave": "square", "pitch": 440, "hold": 9, "release": 5})", "sounds/test.json: /:", "at most 10 s"},
        {R"({"layers": [{"wave": "sine", "pitch": 300}, {"wave": "sine", "pitch": -5}]})", "/layers/1/pitch", "from 20"},
        {R"({"layers": []})", "/layers", "1 to 8 layers"},
        {R"({"voices": [{"wave": "sine", "notes": "C4"}]})", "sounds/test.json: /:", "missing \"tempo\""},
        {R"({"tempo": 120, "voices": [{"wave": "sine", "notes": "C4 E4 H4"}]})", "/voices/0/notes", "note 3 \"H4\""},
        {R"({"tempo": 120, "voices": [{"wave": "sine", "notes": "C4:0"}]})", "/voices/0/notes", "steps after ':'"},
        {R"({"tempo": 120, "voices": [{"wave": "sine", "notes": "| |"}]})", "/voices/0/notes", "at least one note"},
        {R"({"tempo": 120, "voices": [{"wave": "sine", "notes": "C4 D4"}, {"wave": "saw", "notes": "C3"}]})",
         "/voices/1", "lasts 0.5 beats but the longest lasts 1"},
        {R"({"tempo": 30, "voices": [{"wave": "sine", "step": 16, "repeat": 8, "notes": "C4"}]})", "/voices",
         "at most 60 s"},
        {R"({"tempo": 120, "voices": [{"wave": "sine", "repeat": 0, "notes": "C4"}]})", "/voices/0/repeat",
         "from 1 to 64"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(engine::soundFromText("test", "sounds/test.json", c.text, error), nullptr) << c.text;
        EXPECT_NE(error.find("sounds/test.json: "), std::string::npos) << c.text;
        EXPECT_NE(error.find(c.place), std::string::npos) << c.text << "\n got: " << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << c.text << "\n got: " << error;
    }
}

TEST(AudioSynth, ShippedSoundsLoadAndMusicLoopsAreFewBarLoops) {
    const char* required[] = {"sfx_jump", "sfx_shot", "sfx_hit", "sfx_enemy_death", "sfx_checkpoint", "sfx_splash",
                              "sfx_coin", "sfx_button_click", "music_meadow", "music_forest", "music_ruins",
                              "music_snow", "music_quarry", "music_factory", "music_skyfort", "music_core",
                              "music_boss"};
    auto names = engine::listAssets(engine::AssetKind::Sound);
    for (const char* r : required) EXPECT_NE(std::find(names.begin(), names.end(), r), names.end()) << r;
    // The limits apply to each sound found, not just to the required names, so a newly added sound
    // is checked without touching the list.
    for (const auto& n : names) {
        std::string error;
        engine::SoundClipPtr c = engine::findSound(n, error);
        ASSERT_NE(c, nullptr) << error;
        EXPECT_GT(rms(c->samples(), 0, c->samples().size()), 0.02) << n;
        if (c->music()) {
            EXPECT_GE(c->seconds(), 8.0f) << n;
            EXPECT_LE(c->seconds(), 16.0f) << n;
        } else {
            EXPECT_LE(c->seconds(), 2.5f) << n;
        }
    }
}

TEST(AudioSynth, CheckReportsSceneSoundsThatDoNotLoad) {
    testing_support::TempAssets assets("audio");
    // The cache is emptied before the check, so that no clip loaded earlier can answer for these
    // files, and again after it, so that none of these clips reaches a later test.
    engine::clearSoundCache();
    assets.write("sounds/sfx_broken.json", R"({"wave": "square", "pitch": "high"})");
    assets.write("sounds/sfx_fine.json", R"({"wave": "square", "pitch": 440})");
    assets.write("scenes/Loud.json", R"({"objects": [
      {"name": "Speaker", "components": [{"type": "AudioSource", "clip": "sfx_broken"}]},
      {"name": "Other", "components": [{"type": "AudioSource", "clip": "sfx_fine"}]}]})");
    auto problems = engine::checkAllAssets();
    engine::clearSoundCache();
    // One problem exactly: sfx_fine adds nothing, and the broken clip gives a single message that
    // holds both the place in the scene and the reason from the sound file.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("scenes/Loud.json: Speaker: AudioSource.clip: sound \"sfx_broken\" does not load"),
              std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("sounds/sfx_broken.json: /pitch: expected a number"), std::string::npos) << problems[0];
}
