/*
 * Plays clips through SDL_mixer channels. open() brings up SDL audio, then the mixer, and undoes
 * the earlier steps if a later one fails; the destructor takes them down in reverse. start() gets
 * the clip's chunk, converted once to the device's format and cached by clip id, plays it on a
 * free channel and returns a voice id. Later calls turn that id back into a channel through
 * channelOf(), which refuses ids whose channel has since been reused.
 */
#include "engine/audio/mixer_backend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/master_volume.hpp"
#include "engine/audio/sound_recipe.hpp"

namespace engine {
namespace {
// SDL_mixer's device and channels are shared by the whole process, so a second back end would
// disturb the first one's channels. Set only once open() has fully succeeded, and cleared by the
// destructor.
bool& deviceOpen() {
    static bool open = false;
    return open;
}
constexpr int kFirstChannels = 32;
constexpr int kMostChannels = 128;  // voice ids keep the channel in their low byte
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string& why) {
    if (deviceOpen()) {
        why = "the audio device is already in use by another world";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = std::string("SDL audio did not start: ") + SDL_GetError();
        return nullptr;
    }
    // No format changes allowed: SDL converts to the hardware, and our clips play as made.
    if (Mix_OpenAudioDevice(SoundRecipe::kSampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
        why = std::string("the mixer could not open the device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> b(new MixerAudioBackend());
    Uint16 format = 0;
    if (Mix_QuerySpec(&b->rate_, &format, &b->outChannels_) == 0) {
        why = std::string("the mixer opened but reports no format: ") + Mix_GetError();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    b->format_ = format;
    b->channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannels)));
    b->master_ = masterVolume();
    deviceOpen() = true;
    return b;
}

MixerAudioBackend::~MixerAudioBackend() {
    // Channels stop before the chunks go, because the mixer reads straight from the buffers held
    // in `chunks_`.
    Mix_HaltChannel(-1);
    for (auto& kv : chunks_) {
        if (kv.second.chunk) Mix_FreeChunk(kv.second.chunk);
    }
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen() = false;
}

void MixerAudioBackend::prepare(const SoundClip& clip) { chunkFor(clip); }

Mix_Chunk* MixerAudioBackend::chunkFor(const SoundClip& clip) {
    auto it = chunks_.find(clip.id());
    if (it != chunks_.end()) return it->second.chunk;
    // The entry is made before the work can fail, so a clip that is empty or cannot be converted
    // keeps a null chunk and is not tried again at later plays.
    Chunk& c = chunks_[clip.id()];
    const std::vector<std::int16_t>& samples = clip.samples();
    if (samples.empty()) return nullptr;
    const auto* src = reinterpret_cast<const unsigned char*>(samples.data());
    const std::size_t bytes = samples.size() * sizeof(std::int16_t);
    if (rate_ == clip.sampleRate() && format_ == AUDIO_S16SYS && outChannels_ == 1) {
        c.data.assign(src, src + bytes);
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate(), format_, static_cast<Uint8>(outChannels_), rate_) < 0) {
            return nullptr;
        }
        // SDL converts in place, so the buffer needs room for the largest intermediate size,
        // `len_mult` times the input; it is cut to the real result afterwards.
        c.data.resize(bytes * static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(c.data.data(), src, bytes);
        cvt.buf = c.data.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            c.data.clear();
            return nullptr;
        }
        c.data.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes);
    }
    // The chunk borrows `data` instead of copying it, so that buffer must not be resized or freed
    // while the chunk exists.
    c.chunk = Mix_QuickLoad_RAW(c.data.data(), static_cast<Uint32>(c.data.size()));
    return c.chunk;
}

void MixerAudioBackend::update(double, std::int64_t) {
    float m = masterVolume();
    if (m == master_) return;
    master_ = m;
    for (std::size_t ch = 0; ch < channels_.size(); ++ch) applyVolume(static_cast<int>(ch));
}

void MixerAudioBackend::applyVolume(int channel) const {
    float v = channels_[static_cast<std::size_t>(channel)].volume * master_;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

VoiceId MixerAudioBackend::start(const PlayRequest& r) {
    if (!r.clip) return 0;
    Mix_Chunk* chunk = chunkFor(*r.clip);
    if (!chunk) return 0;
    int ch = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
    if (ch < 0 && channels_.size() < static_cast<std::size_t>(kMostChannels)) {
        // Every channel busy: grow once and try again.
        int n = Mix_AllocateChannels(static_cast<int>(std::min<std::size_t>(channels_.size() * 2, kMostChannels)));
        channels_.resize(static_cast<std::size_t>(n));
        ch = Mix_PlayChannel(-1, chunk, r.loop ? -1 : 0);
    }
    if (ch < 0 || ch >= static_cast<int>(channels_.size())) return 0;
    Channel& c = channels_[static_cast<std::size_t>(ch)];
    c.serial = ++serial_;
    c.volume = std::clamp(r.volume, 0.0f, 1.0f);
    // The channel is known only after playback begins, and until this call it still has the volume
    // of its previous sound.
    applyVolume(ch);
    // The low byte is the channel and the rest the serial: serial 5 on channel 3 gives 1283, and
    // 1283 % 256 = 3, 1283 / 256 = 5.
    return c.serial * 256 + static_cast<VoiceId>(ch);
}

int MixerAudioBackend::channelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    auto ch = static_cast<std::size_t>(voice % 256);
    if (ch >= channels_.size() || channels_[ch].serial != voice / 256) return -1;
    return static_cast<int>(ch);
}

void MixerAudioBackend::stop(VoiceId voice) {
    int ch = channelOf(voice);
    if (ch >= 0) Mix_HaltChannel(ch);
}

void MixerAudioBackend::setVolume(VoiceId voice, float volume) {
    int ch = channelOf(voice);
    if (ch < 0) return;
    channels_[static_cast<std::size_t>(ch)].volume = std::clamp(volume, 0.0f, 1.0f);
    applyVolume(ch);
}

bool MixerAudioBackend::isPlaying(VoiceId voice) const {
    int ch = channelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

float MixerAudioBackend::effectiveVolume(VoiceId voice) const {
    // Also keeps channel -1 from reaching Mix_Volume, which would take it to mean all channels.
    if (!isPlaying(voice)) return 0;
    return static_cast<float>(Mix_Volume(channelOf(voice), -1)) / static_cast<float>(MIX_MAX_VOLUME);
}

}  // namespace engine
