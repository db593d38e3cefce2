#include "engine/audio/synth.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kRate = SoundRecipe::kSampleRate;
constexpr double kTwoPi = 6.283185307179586;
// Shortest attack and release: a level that jumps clicks.
constexpr double kMinEdge = 0.002;

struct Voice {
    const Tone& tone;
    std::uint32_t noise;  // noise generator state
};

// Envelope level at `t` seconds into a note whose key is held for `gate` seconds.
double envelope(const Tone& tone, double t, double gate) {
    const double a = std::max<double>(tone.attack, kMinEdge), d = tone.decay, s = tone.sustain;
    auto held = [&](double x) {
        if (x < a) return x / a;
        if (x < a + d) return 1.0 - (1.0 - s) * (x - a) / d;
        return s;
    };
    if (t < gate) return held(t);
    const double r = std::max<double>(tone.release, kMinEdge);
    double u = (t - gate) / r;
    return u >= 1 ? 0.0 : held(gate) * (1.0 - u);
}

double wave(Voice& v, double phase, bool newCycle) {
    switch (v.tone.wave) {
        case Wave::Square: return phase < v.tone.duty ? 1.0 : -1.0;
        case Wave::Triangle: return 4.0 * std::fabs(phase - 0.5) - 1.0;
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Saw: return 2.0 * phase - 1.0;
        case Wave::Noise:  // a random level held for one cycle
            if (newCycle) v.noise = v.noise * 1664525u + 1013904223u;
            return static_cast<double>(v.noise >> 8) / 8388608.0 - 1.0;
    }
    return 0;
}

// Adds one note into `out` from sample `start`; `wrap` sends what runs past the end to the start.
void renderNote(Voice& v, double pitch, double gate, std::size_t start, double volume, std::vector<float>& out,
                bool wrap) {
    const Tone& tone = v.tone;
    const double a = std::max<double>(tone.attack, kMinEdge), r = std::max<double>(tone.release, kMinEdge);
    // Without sustain the level is 0 once attack and decay are over: nothing after that to render.
    const double length = tone.sustain > 0 || gate < a + tone.decay ? gate + r : a + tone.decay;
    const std::size_t count = static_cast<std::size_t>(std::ceil(length * kRate));
    const double slideTime = tone.slideTime > 0 ? tone.slideTime : length;
    // Noise changes 16 times a second per hertz of pitch, at most once a sample.
    const double cycleRate = tone.wave == Wave::Noise ? std::min(pitch * 16.0, kRate) : pitch;
    const bool modulated = tone.slide != 0 || tone.vibrato > 0;
    double phase = 0, step = cycleRate / kRate;
    bool newCycle = true;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = start + i;
        if (at >= out.size()) {
            if (!wrap || out.empty()) break;
            at %= out.size();
        }
        const double t = static_cast<double>(i) / kRate;
        // Slides and vibrato move slowly next to the waveform: update the pitch every 16 samples.
        if (modulated && (i & 15) == 0) {
            double semis = tone.slide * std::min(t / slideTime, 1.0);
            if (tone.vibrato > 0) semis += tone.vibrato * std::sin(kTwoPi * tone.vibratoRate * t);
            step = cycleRate * std::exp2(semis / 12.0) / kRate;
        }
        out[at] += static_cast<float>(wave(v, phase, newCycle) * envelope(tone, t, gate) * volume);
        phase += step;
        newCycle = phase >= 1.0;
        if (newCycle) phase -= std::floor(phase);
    }
}

std::vector<std::int16_t> finish(std::vector<float>& mix) {
    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::fabs(s));
    // Loud mixes are scaled down as a whole rather than clipped.
    const float gain = peak > 0.95f ? 0.95f / peak : 1.0f;
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i) {
        float s = std::clamp(mix[i] * gain, -1.0f, 1.0f);
        out[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
    }
    return out;
}

}  // namespace

std::size_t sampleCount(const SoundRecipe& recipe) {
    return static_cast<std::size_t>(std::lround(std::max(static_cast<double>(recipe.seconds()), 0.0) * kRate));
}

std::vector<std::int16_t> synthesise(const SoundRecipe& recipe) {
    std::vector<float> mix(sampleCount(recipe), 0.0f);
    std::uint32_t seed = 0x2545F491u;
    if (!recipe.music) {
        for (const EffectLayer& l : recipe.layers) {
            Voice v{l.tone, seed++};
            double gate = l.tone.attack + l.tone.decay + l.hold;
            renderNote(v, l.pitch, gate, static_cast<std::size_t>(std::lround(l.delay * kRate)),
                       l.tone.volume * recipe.volume, mix, false);
        }
        return finish(mix);
    }
    const double secondsPerBeat = 60.0 / recipe.tempo;
    for (const MusicVoice& mv : recipe.voices) {
        Voice v{mv.tone, seed++};
        double beat = 0;
        for (int r = 0; r < mv.repeat; ++r) {
            for (const Note& n : mv.notes) {
                double beats = n.steps * mv.step;
                if (n.pitch > 0) {
                    auto start = static_cast<std::size_t>(std::lround(beat * secondsPerBeat * kRate));
                    renderNote(v, n.pitch, beats * secondsPerBeat, start, mv.tone.volume * recipe.volume, mix, true);
                }
                beat += beats;
            }
        }
    }
    return finish(mix);
}

}  // namespace engine
