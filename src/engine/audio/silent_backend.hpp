#pragma once
// The back end of headless runs and tests: plays nothing, keeps time like a real device (a
// clip that is not looped ends after its length in unscaled time) and records every play,
// one-shot and stop (the newest kRecordLimit of them, so a long headless run stays small).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

struct AudioRecord {
    AudioEventKind kind = AudioEventKind::Play;
    std::string clip;
    std::string source;     // path of the source's object
    float volume = 0;       // 0-1 before the master volume (source volume x factor)
    float volumeScale = 1;  // one-shots: the factor asked for
    float masterVolume = 1; // at that moment
    bool loop = false;
    double time = 0;        // unscaled seconds since start-up
    std::int64_t frame = 0;
};

class SilentAudioBackend : public AudioBackend {
public:
    static constexpr std::size_t kRecordLimit = 1 << 16;

    const char* name() const override { return "silent"; }
    void update(double now, std::int64_t frame) override;
    VoiceId start(const PlayRequest& request) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume) override;
    bool isPlaying(VoiceId voice) const override;
    float effectiveVolume(VoiceId voice) const override;

    const std::vector<AudioRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }
    // Records of one kind, optionally of one clip.
    std::vector<AudioRecord> recordsOf(AudioEventKind kind, const std::string& clip = "") const;
    std::size_t playingCount() const;

private:
    struct Voice {
        VoiceId id;
        std::string clip;
        std::string source;
        float volume;
        bool loop;
        double ends;  // unscaled time; ignored when looping
    };
    const Voice* find(VoiceId id) const;
    void record(AudioRecord rec);
    void prune();

    std::vector<AudioRecord> records_;
    std::vector<Voice> voices_;
    VoiceId next_ = 0;
    double now_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
