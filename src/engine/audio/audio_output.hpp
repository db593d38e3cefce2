#pragma once
// Where the sound of new worlds goes. Silent by default (headless runs, tests); the windowed
// app asks for the device before it loads its first scene. A device that cannot be opened
// falls back to silent, and says so once in the log.
#include <memory>

#include "engine/audio/audio_backend.hpp"

namespace engine {

enum class AudioOutput { Silent, Device };

void setAudioOutput(AudioOutput output);
AudioOutput audioOutput();

// The back end for `output`: the device if asked for and it opens, else the silent one.
std::unique_ptr<AudioBackend> makeAudioBackend(AudioOutput output);

}  // namespace engine
