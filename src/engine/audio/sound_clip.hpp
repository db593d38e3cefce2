#pragma once
// A synthesised sound: 16-bit mono samples at SoundRecipe::kSampleRate. Immutable once made
// and shared; the `id` tells clips apart even when one is freed and another made at its address.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct SoundClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;
    bool music = false;
    std::uint64_t id = 0;
    float seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate) : 0; }
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace engine
