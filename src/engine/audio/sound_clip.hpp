#pragma once
// A sound made from its recipe: 16-bit mono samples at SoundRecipe::kSampleRate. Its length
// is known from the recipe alone; the samples are synthesised the first time something asks
// for them (the device back end, when a scene that uses the sound loads), so silent runs and
// checks never pay for synthesis. Shared and unchanged once made; `id` tells clips apart even
// when one is freed and another made at its address.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_recipe.hpp"

namespace engine {

class SoundClip {
public:
    SoundClip(SoundRecipe recipe, std::uint64_t id);

    const std::string& name() const { return recipe_.name; }
    bool music() const { return recipe_.music; }
    int sampleRate() const { return SoundRecipe::kSampleRate; }
    std::uint64_t id() const { return id_; }
    std::size_t sampleCount() const { return count_; }
    float seconds() const { return static_cast<float>(count_) / static_cast<float>(SoundRecipe::kSampleRate); }
    const std::vector<std::int16_t>& samples() const;
    bool synthesised() const { return made_; }

private:
    SoundRecipe recipe_;
    std::uint64_t id_;
    std::size_t count_;
    mutable std::vector<std::int16_t> samples_;
    mutable bool made_ = false;
};

using SoundClipPtr = std::shared_ptr<const SoundClip>;

}  // namespace engine
