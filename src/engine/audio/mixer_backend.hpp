#pragma once
// Sound on the device through SDL_mixer. Clips are converted once to the device's format and
// kept (SDL_mixer's quick-loaded chunks point into our buffers, which outlive them); every
// voice is a mixer channel, looped voices loop on their channel, the master volume scales
// every channel's volume. Only one can be open at a time in a process.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend : public AudioBackend {
public:
    // Opens the device, or returns null and says why in `why` (no device, mixer busy...).
    static std::unique_ptr<MixerAudioBackend> open(std::string& why);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    const char* name() const override { return "sdl_mixer"; }
    void update(double now, std::int64_t frame) override;
    void prepare(const SoundClip& clip) override;
    VoiceId start(const PlayRequest& request) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    float effectiveVolume(VoiceId voice) const override;

    int deviceRate() const { return rate_; }
    int deviceChannels() const { return outChannels_; }

private:
    MixerAudioBackend() = default;
    struct Chunk {
        std::vector<unsigned char> data;  // must outlive `chunk`
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        std::uint64_t serial = 0;  // of the voice last started on it
        float volume = 0;
    };
    Mix_Chunk* chunkFor(const SoundClip& clip);
    int channelOf(VoiceId voice) const;
    void applyVolume(int channel) const;

    std::map<std::uint64_t, Chunk> chunks_;  // by clip id
    std::vector<Channel> channels_;
    std::uint64_t serial_ = 0;
    float master_ = 1;
    int rate_ = 0;
    unsigned short format_ = 0;
    int outChannels_ = 0;
};

}  // namespace engine
