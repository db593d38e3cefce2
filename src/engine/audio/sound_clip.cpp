/*
 * Takes the sample count from the recipe at once and keeps the samples after the first samples()
 * call.
 */
#include "engine/audio/sound_clip.hpp"

#include "engine/audio/synth.hpp"

namespace engine {

// count_ reads the member because the parameter is already moved from, so recipe_ must stay
// declared before count_.
SoundClip::SoundClip(SoundRecipe recipe, std::uint64_t id)
    : recipe_(std::move(recipe)), id_(id), count_(engine::sampleCount(recipe_)) {}

const std::vector<std::int16_t>& SoundClip::samples() const {
    if (!made_) {
        samples_ = synthesise(recipe_);
        made_ = true;
    }
    return samples_;
}

}  // namespace engine
