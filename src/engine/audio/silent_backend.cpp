/*
 * Keeps a list of running voices and a log of what was asked for, both stamped with the clock that
 * update() last received. start() logs a play and adds a voice with its end time worked out in
 * advance; stop() logs and removes it, and update() drops voices whose time is up. Time stands
 * still between updates, so events in one frame share a time stamp.
 */
#include "engine/audio/silent_backend.hpp"

#include <algorithm>

#include "engine/audio/master_volume.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

void SilentAudioBackend::update(double now, std::int64_t frame) {
    now_ = now;
    frame_ = frame;
    prune();
}

void SilentAudioBackend::prune() {
    // The test is the exact opposite of the one in find(): a 0.5 s clip started at 2.0 is over at
    // 2.5, not just after it.
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) { return !v.loop && now_ >= v.ends; }),
                  voices_.end());
}

void SilentAudioBackend::record(AudioRecord rec) {
    // Dropping half at once keeps the costly shift to the front rare: at 65536 records the oldest
    // 32768 go.
    if (records_.size() >= kRecordLimit) records_.erase(records_.begin(), records_.begin() + kRecordLimit / 2);
    records_.push_back(std::move(rec));
}

VoiceId SilentAudioBackend::start(const PlayRequest& r) {
    if (!r.clip) return 0;
    AudioRecord rec;
    rec.kind = r.kind;
    rec.clip = r.clip->name();
    rec.source = r.object ? r.object->path() : std::string();
    rec.volume = r.volume;
    rec.volumeScale = r.volumeScale;
    rec.masterVolume = masterVolume();
    rec.loop = r.loop;
    rec.time = now_;
    rec.frame = frame_;
    record(rec);
    // Counting from 1 leaves 0 free to mean that nothing started.
    VoiceId id = ++next_;
    voices_.push_back(Voice{id, rec.clip, rec.source, r.volume, r.loop, now_ + r.clip->seconds()});
    return id;
}

const SilentAudioBackend::Voice* SilentAudioBackend::find(VoiceId id) const {
    for (const Voice& v : voices_) {
        if (v.id == id && (v.loop || now_ < v.ends)) return &v;
    }
    return nullptr;
}

void SilentAudioBackend::stop(VoiceId voice) {
    const Voice* v = find(voice);
    // An unknown or finished voice returns here, so it leaves no Stop record.
    if (!v) return;
    AudioRecord rec;
    rec.kind = AudioEventKind::Stop;
    rec.clip = v->clip;
    rec.source = v->source;
    rec.volume = v->volume;
    rec.masterVolume = masterVolume();
    rec.loop = v->loop;
    rec.time = now_;
    rec.frame = frame_;
    record(std::move(rec));
    // v points into voices_ and is invalid after this, so the record is built first; the pointer
    // difference is the voice's index.
    voices_.erase(voices_.begin() + (v - voices_.data()));
}

void SilentAudioBackend::setVolume(VoiceId voice, float volume) {
    for (Voice& v : voices_) {
        if (v.id == voice) v.volume = volume;
    }
}

bool SilentAudioBackend::isPlaying(VoiceId voice) const { return find(voice) != nullptr; }

float SilentAudioBackend::effectiveVolume(VoiceId voice) const {
    const Voice* v = find(voice);
    return v ? v->volume * masterVolume() : 0.0f;
}

std::vector<AudioRecord> SilentAudioBackend::recordsOf(AudioEventKind kind, const std::string& clip) const {
    std::vector<AudioRecord> out;
    for (const auto& r : records_) {
        if (r.kind == kind && (clip.empty() || r.clip == clip)) out.push_back(r);
    }
    return out;
}

std::size_t SilentAudioBackend::playingCount() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.loop || now_ < v.ends; }));
}

}  // namespace engine
