// The music loops of the worlds and the bosses: each one is there, loops in a few bars, and
// sounds like itself, not like another's copy.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/sound_bank.hpp"
#include "engine/audio/sound_clip.hpp"

namespace {

// Normalised correlation of the first seconds of two loops: near 1 for copies of one tune.
double likeness(const std::vector<std::int16_t>& a, const std::vector<std::int16_t>& b) {
    const std::size_t n = std::min({a.size(), b.size(), static_cast<std::size_t>(4 * 22050)});
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += double(a[i]) * b[i];
        aa += double(a[i]) * a[i];
        bb += double(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1.0;
}

TEST(StageMusic, EveryWorldAndEveryBossHasItsOwnLoop) {
    const std::vector<std::string> loops = {
        "music_meadow", "music_forest",   "music_ruins",    "music_snow",     "music_quarry",   "music_factory",
        "music_skyfort", "music_core",    "music_boss",     "music_boss002",  "music_boss003",  "music_boss004",
        "music_boss005", "music_boss006", "music_boss007",  "music_boss008"};
    std::vector<engine::SoundClipPtr> clips;
    for (const auto& name : loops) {
        std::string error;
        engine::SoundClipPtr c = engine::findSound(name, error);
        ASSERT_NE(c, nullptr) << name << ": " << error;
        EXPECT_TRUE(c->music()) << name;
        EXPECT_GE(c->seconds(), 8.0f) << name;
        EXPECT_LE(c->seconds(), 16.0f) << name;
        clips.push_back(c);
    }
    for (std::size_t i = 0; i < clips.size(); ++i) {
        for (std::size_t j = i + 1; j < clips.size(); ++j) {
            EXPECT_LT(likeness(clips[i]->samples(), clips[j]->samples()), 0.5) << loops[i] << " and " << loops[j];
        }
    }
}

}  // namespace
