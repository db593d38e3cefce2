#pragma once
// The audio of one world: its back end (chosen by audioOutput() when the world first needs
// sound) and its audio sources. Each frame the back end's clock and master volume are brought
// up to date at the start, and volume changes the game made to sources reach the voices at
// the end. Sound plays in real time: pausing the game (time scale 0) does not pause it.
// Attached on first use by AudioSource::awake; a scene load prepares every sound it names.
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"

namespace engine {

class AudioSource;
class SilentAudioBackend;

class AudioSystem : public Subsystem {
public:
    AudioSystem();
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem() override;

    AudioBackend& backend() { return *backend_; }
    // The recording back end when the world is silent, else null.
    SilentAudioBackend* silent();

    void add(AudioSource& source);
    void frameBegin(World& world) override;
    void render(World& world) override;
    void sceneLoaded(World& world) override;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<ComponentRef<AudioSource>> sources_;
};

}  // namespace engine
