#pragma once
// Plays sounds on its object. `clip` is the source's own sound (music or a loop), started by
// play() or, with `playOnAwake`, whenever the object is shown; playOneShot() layers short
// sounds on top without interrupting it. `volume` (0-1) applies to both, also while they
// play: a game that lowers it every frame fades the sound out. Hiding the object or removing
// the source stops everything it plays. Sound runs in real time, also while the game is paused.
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_clip.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"

namespace engine {

class AudioSource : public Component {
public:
    SoundRef clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = true;

    // (Re)starts `clip` from its beginning.
    void play();
    // Stops `clip` and every one-shot of this source.
    void stop();
    // Plays `sound` once at volume x volumeScale, overlapping whatever plays.
    void playOneShot(const SoundRef& sound, float volumeScale = 1);
    // True while `clip` or a one-shot of this source is playing.
    bool isPlaying() const;
    // The back end's voice of `clip` (0 when it is not playing), for tools and tests.
    VoiceId clipVoice() const { return main_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Called by the AudioSystem at the end of every frame: pushes volume changes to the
    // voices and forgets ended one-shots.
    void syncVoices(AudioBackend& backend);

private:
    struct OneShot {
        VoiceId voice;
        float scale;
    };
    AudioBackend* backend() const;
    SoundClipPtr load(const SoundRef& ref);
    float level(float scale) const;
    std::string who() const;

    VoiceId main_ = 0;
    std::vector<OneShot> oneShots_;
    float applied_ = -1;  // volume last given to the voices
};

}  // namespace engine
