#pragma once
// Turns a sound recipe into 16-bit mono samples at SoundRecipe::kSampleRate. Deterministic:
// the same recipe gives the same samples on every machine (noise comes from a fixed seed).
#include <cstdint>
#include <vector>

#include "engine/audio/sound_recipe.hpp"

namespace engine {

std::vector<std::int16_t> synthesise(const SoundRecipe& recipe);
// How many samples synthesise() makes of the recipe, without making them.
std::size_t sampleCount(const SoundRecipe& recipe);

}  // namespace engine
