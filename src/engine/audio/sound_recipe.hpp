#pragma once
// A sound as a small recipe, assets/sounds/NAME.json, synthesised at load (see synth.hpp).
//
// An effect is one tone or several layered ones:
//   {"wave": "square", "duty": 0.5, "pitch": 660, "slide": 12, "slideTime": 0.08,
//    "attack": 0.005, "decay": 0.05, "sustain": 0.5, "hold": 0.05, "release": 0.1, "volume": 0.8}
//   {"volume": 0.9, "layers": [{...one tone...}, {"delay": 0.07, ...}]}
// A music loop is several voices playing note sequences at one tempo:
//   {"tempo": 132, "volume": 0.8, "voices": [
//     {"wave": "square", "duty": 0.25, "step": 0.5, "volume": 0.3, "release": 0.05,
//      "notes": "E5 G5 A5:2 | G5 E5 D5:2"},
//     {"wave": "noise", "step": 0.5, "repeat": 4, "decay": 0.05, "sustain": 0, "notes": "C7 - C7 C7"}]}
//
// Tone fields: "wave" square | triangle | sine | saw | noise; "duty" (square, 0.05-0.95);
// "volume" 0-1; envelope "attack", "decay" (seconds), "sustain" (level 0-1), "release" (seconds
// after the note or "hold" ends); "slide" semitones the pitch travels over "slideTime" seconds
// (0 = the whole note or layer); "vibrato" depth in semitones at "vibratoRate" Hz.
// For noise the pitch sets how often the noise changes: 16 times a second per hertz, so a high
// note hisses and a low one rumbles.
// Effect layers also have "pitch" (Hz), "hold" (seconds at the sustain level) and "delay".
// Music voices have "step" (beats per note, default 0.5), "repeat" (times the sequence plays)
// and "notes": tokens separated by spaces, each a note (C4, F#3, Bb5) or "-" for a rest,
// optionally ":n" for n steps (C4:2, -:4); "|" marks bars and is ignored. Every voice must last
// as long as the longest, so the loop closes cleanly; notes ringing past the end wrap to the start.
// Keys starting with '_' are comments. Errors name the file, the JSON place and the problem.
#include <string>
#include <vector>

namespace engine {

enum class Wave { Square, Triangle, Sine, Saw, Noise };

struct Tone {
    Wave wave = Wave::Square;
    float duty = 0.5f;
    float volume = 1;
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
    float slide = 0;      // semitones
    float slideTime = 0;  // seconds; 0 = over the whole note or layer
    float vibrato = 0;    // semitones
    float vibratoRate = 5;
};

struct EffectLayer {
    Tone tone;
    float pitch = 440;  // Hz
    float hold = 0.1f;  // seconds at the sustain level before the release
    float delay = 0;    // seconds from the start of the sound
};

struct Note {
    float pitch = 0;  // Hz; 0 is a rest
    float steps = 1;
};

struct MusicVoice {
    Tone tone;
    float step = 0.5f;  // beats per step
    int repeat = 1;
    std::vector<Note> notes;
    float beats() const;  // length of the whole voice, repeats included
};

struct SoundRecipe {
    static constexpr int kSampleRate = 22050;
    std::string name;
    float volume = 1;
    bool music = false;
    std::vector<EffectLayer> layers;  // effects
    float tempo = 120;                // music: beats per minute
    std::vector<MusicVoice> voices;   // music
    // Seconds of the synthesised sound: an effect up to the end of its last release, a music
    // loop exactly its longest voice.
    float seconds() const;
};

// Parses a recipe. On errors returns false and appends messages prefixed with `label`.
bool parseSoundRecipe(const std::string& name, const std::string& label, const std::string& text, SoundRecipe& out,
                      std::vector<std::string>& errors);

// Frequency of a note name like "A4" (440 Hz), "F#3" or "Bb5"; 0 if it is not one.
float noteFrequency(const std::string& token);

}  // namespace engine
