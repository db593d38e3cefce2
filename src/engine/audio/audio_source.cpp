/*
 * Plays one main clip and overlapping one-shots for its object, holding only voice ids; the sounds
 * themselves run in the back end of the world's AudioSystem. awake() attaches that system if
 * needed, since play() has no back end without it. Starting a sound loads the clip, works out its
 * level and keeps the returned id for later stops. Volume changes made while sounds run are passed
 * on by syncVoices(), which compares `volume` with `applied_`.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/sound_bank.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace engine {

namespace {
const auto reg = registerComponent<AudioSource>("AudioSource")
                     .field<&AudioSource::clip>("clip")
                     .field<&AudioSource::volume>("volume")
                     .field<&AudioSource::loop>("loop")
                     .field<&AudioSource::playOnAwake>("playOnAwake")
                     .op<&AudioSource::play>("play")
                     .op<&AudioSource::stop>("stop");
// One-shots of a source that can still be stopped; older ones play out on their own.
constexpr std::size_t kTrackedOneShots = 16;
}  // namespace

std::string AudioSource::who() const {
    std::string scene = hasWorld() ? world().activeSceneName() : std::string("(template)");
    return "scene \"" + scene + "\": " + gameObject().path() + ": AudioSource";
}

AudioBackend* AudioSource::backend() const {
    if (!hasWorld()) return nullptr;
    AudioSystem* s = world().subsystem<AudioSystem>();
    return s ? &s->backend() : nullptr;
}

SoundClipPtr AudioSource::load(const SoundRef& ref) {
    std::string error;
    SoundClipPtr c = findSound(ref.name, error);
    if (!c) logFaultOnce(who() + ": cannot play sound \"" + ref.name + "\":\n" + error);
    return c;
}

float AudioSource::level(float scale) const {
    float v = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    float s = std::isnan(scale) ? 0.0f : std::max(scale, 0.0f);
    return std::min(v * s, 1.0f);
}

void AudioSource::awake() {
    world().ensureSubsystem<AudioSystem>().add(*this);
    if (!clip.empty()) load(clip);  // synthesised now rather than at the first play
}

void AudioSource::onEnable() {
    if (playOnAwake && !clip.empty()) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

void AudioSource::play() {
    AudioBackend* b = backend();
    if (!b || !isActiveAndEnabled()) {
        logFaultOnce(who() + ": play on a hidden or switched-off source does nothing");
        return;
    }
    if (clip.empty()) return;
    SoundClipPtr c = load(clip);
    if (!c) return;
    // Without this the old voice would play on out of reach, as its id is overwritten below. A
    // failed start leaves 0, meaning no voice.
    if (main_) b->stop(main_);
    PlayRequest r;
    r.clip = c.get();
    r.volume = level(1);
    r.loop = loop;
    r.kind = AudioEventKind::Play;
    r.object = &gameObject();
    main_ = b->start(r);
    applied_ = volume;
}

void AudioSource::stop() {
    AudioBackend* b = backend();
    if (!b) return;
    if (main_) b->stop(main_);
    main_ = 0;
    for (const OneShot& o : oneShots_) b->stop(o.voice);
    oneShots_.clear();
}

void AudioSource::playOneShot(const SoundRef& sound, float volumeScale) {
    AudioBackend* b = backend();
    if (!b || !isActiveAndEnabled()) {
        logFaultOnce(who() + ": playOneShot on a hidden or switched-off source does nothing");
        return;
    }
    if (sound.empty()) {
        logFaultOnce(who() + ": playOneShot was given no sound");
        return;
    }
    SoundClipPtr c = load(sound);
    if (!c) return;
    // Ended one-shots are dropped before the count below, so they take no tracked place from
    // sounds still heard.
    oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                   [&](const OneShot& o) { return !b->isPlaying(o.voice); }),
                    oneShots_.end());
    PlayRequest r;
    r.clip = c.get();
    r.volume = level(volumeScale);
    r.volumeScale = volumeScale;
    r.kind = AudioEventKind::OneShot;
    r.object = &gameObject();
    VoiceId v = b->start(r);
    if (!v) return;
    // With 16 still playing, the 17th pushes out the oldest id; that sound plays to its end, but
    // stop(), volume changes and isPlaying() no longer reach it.
    if (oneShots_.size() >= kTrackedOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back(OneShot{v, volumeScale});
}

bool AudioSource::isPlaying() const {
    AudioBackend* b = backend();
    if (!b) return false;
    if (main_ && b->isPlaying(main_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& o) { return b->isPlaying(o.voice); });
}

void AudioSource::syncVoices(AudioBackend& b) {
    if (main_ && !b.isPlaying(main_)) main_ = 0;
    if (volume == applied_) return;
    applied_ = volume;
    if (main_) b.setVolume(main_, level(1));
    // Each one-shot keeps its own scale: when the volume drops to 0.5, one started with scale 0.4
    // goes to 0.2.
    for (const OneShot& o : oneShots_) b.setVolume(o.voice, level(o.scale));
}

}  // namespace engine
