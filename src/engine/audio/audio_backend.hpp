#pragma once
// Where sound goes: the device (SDL_mixer) or nowhere (the silent back end, which records
// what would have been heard). Volumes given to a back end are 0-1 before the master volume;
// each back end applies engine::masterVolume() itself, also to voices already playing.
#include <cstdint>
#include <string>

#include "engine/audio/sound_clip.hpp"

namespace engine {

class GameObject;

// One playing sound. 0 is no voice; ids are not reused while a back end lives.
using VoiceId = std::uint64_t;

enum class AudioEventKind { Play, OneShot, Stop };

struct PlayRequest {
    const SoundClip* clip = nullptr;
    float volume = 1;       // 0-1: the source's volume times the one-shot's factor
    float volumeScale = 1;  // the one-shot's factor (1 for play)
    bool loop = false;
    AudioEventKind kind = AudioEventKind::Play;
    const GameObject* object = nullptr;  // the source's object, for records
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // Start of every frame: unscaled seconds since start-up and the frame number. Picks up
    // master volume changes.
    virtual void update(double now, std::int64_t frame) = 0;
    // Gets a clip ready so its first play does not stall (converting it for the device).
    virtual void prepare(const SoundClip& clip) { (void)clip; }
    virtual VoiceId start(const PlayRequest& request) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    // What the listener hears of a playing voice, 0-1, master volume included; 0 if it ended.
    virtual float effectiveVolume(VoiceId voice) const = 0;
};

}  // namespace engine
