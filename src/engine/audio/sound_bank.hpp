#pragma once
// Sounds by name (assets/sounds/NAME.json), each read, checked and synthesised once per run
// and shared. A broken recipe is remembered with its errors, so asking again costs nothing.
#include <string>

#include "engine/audio/sound_clip.hpp"

namespace engine {

// The clip, or null with every problem (file, JSON place, what is wrong) in `error`.
SoundClipPtr findSound(const std::string& name, std::string& error);
// A clip from recipe text, not cached (tests, tools).
SoundClipPtr soundFromText(const std::string& name, const std::string& label, const std::string& text,
                           std::string& error);
// Forgets every loaded sound (tests that swap the asset folder).
void clearSoundCache();

}  // namespace engine
