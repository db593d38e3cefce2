#pragma once
// The master volume of the audio output, 0 to 1 (the listener volume). Values outside are clamped.
namespace engine {

void setMasterVolume(float volume);
float masterVolume();

}  // namespace engine
