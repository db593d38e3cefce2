/*
 * Ties one world's sources to a back end it owns. frameBegin() moves the back end's clock on,
 * render() lets each live source push its volume changes, and sceneLoaded() has the sounds named
 * in the scene prepared ahead of their first play. Sources do not unregister; a destroyed one
 * shows up as a reference that gives null.
 */
#include "engine/audio/audio_system.hpp"

#include <algorithm>

#include "engine/audio/audio_output.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/core/asset_fields.hpp"

namespace engine {

AudioSystem::AudioSystem() : AudioSystem(makeAudioBackend(audioOutput())) {}

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

AudioSystem::~AudioSystem() = default;

SilentAudioBackend* AudioSystem::silent() { return dynamic_cast<SilentAudioBackend*>(backend_.get()); }

void AudioSystem::add(AudioSource& source) {
    sources_.emplace_back(&source);
    // A source made mid-frame may play at once: the back end's clock must be this frame's.
    const Time& t = source.world().time();
    backend_->update(t.unscaledTime, t.frameCount);
}

void AudioSystem::frameBegin(World& world) { backend_->update(world.time().unscaledTime, world.time().frameCount); }

void AudioSystem::render(World&) {
    std::size_t dead = 0;
    for (auto& ref : sources_) {
        if (AudioSource* s = ref.get()) s->syncVoices(*backend_);
        else ++dead;
    }
    // Sweeping waits for more than 16 dead references that are also over a quarter of the list: 17
    // dead among 67 are erased (68 > 67), among 68 they stay.
    if (dead > 16 && dead * 4 > sources_.size()) {
        sources_.erase(std::remove_if(sources_.begin(), sources_.end(),
                                      [](const ComponentRef<AudioSource>& r) { return !r; }),
                       sources_.end());
    }
}

void AudioSystem::sceneLoaded(World& world) {
    std::string error;
    for (const auto& o : world.objects()) {
        forEachAssetRef<AssetKind::Sound>(*o, [&](const Component&, const std::string&, const std::string& name) {
            // Broken recipes are reported when a source first plays them.
            if (SoundClipPtr clip = findSound(name, error)) backend_->prepare(*clip);
        });
    }
}

}  // namespace engine
