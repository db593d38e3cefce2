#include "engine/audio/audio_output.hpp"

#include "engine/audio/mixer_backend.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
AudioOutput& preference() {
    static AudioOutput o = AudioOutput::Silent;
    return o;
}
}  // namespace

void setAudioOutput(AudioOutput output) { preference() = output; }
AudioOutput audioOutput() { return preference(); }

std::unique_ptr<AudioBackend> makeAudioBackend(AudioOutput output) {
    if (output == AudioOutput::Device) {
        std::string why;
        if (auto device = MixerAudioBackend::open(why)) return device;
        // Said once, not at every scene: the same missing device fails the same way each time.
        static std::string told;
        if (why != told) {
            told = why;
            logWarning("Sound is off: " + why + ". The game goes on without sound.");
        }
    }
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace engine
