/*
 * Turns recipe text into a SoundRecipe, checking ranges on the way, and works out how long the
 * result lasts. parseSoundRecipe() treats a document with "voices" as music and other objects as
 * an effect. The readers fill the recipe in place and share one DataReader that gathers the
 * errors, so one pass can report several problems. Checks on total length run only once the fields
 * have been read without error.
 */
#include "engine/audio/sound_recipe.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/data_reader.hpp"

namespace engine {
using nlohmann::json;

namespace {

constexpr float kMaxEffectSeconds = 10;
constexpr float kMaxMusicSeconds = 60;
// Counts the notes written in one voice, before "repeat" multiplies them.
constexpr std::size_t kMaxNotes = 4096;
// Limits layers and voices alike. The error messages spell out 8, 10 s and 60 s as text, so they
// must change with these constants.
constexpr std::size_t kMaxParts = 8;

// Reads the tone fields shared by effect layers and music voices.
void readTone(DataReader& r, const json& j, const std::string& w, Tone& t) {
    int wave = 0;
    // The names must stay in the order of the Wave enum, because the index is cast straight to it.
    if (r.readChoice(j, "wave", w, wave, {"square", "triangle", "sine", "saw", "noise"}, true)) {
        t.wave = static_cast<Wave>(wave);
    }
    r.readFloat(j, "duty", w, t.duty, 0.05f, 0.95f);
    r.readFloat(j, "volume", w, t.volume, 0, 1);
    r.readFloat(j, "attack", w, t.attack, 0, 10);
    r.readFloat(j, "decay", w, t.decay, 0, 10);
    r.readFloat(j, "sustain", w, t.sustain, 0, 1);
    r.readFloat(j, "release", w, t.release, 0, 10);
    r.readFloat(j, "slide", w, t.slide, -48, 48);
    r.readFloat(j, "slideTime", w, t.slideTime, 0, 10);
    r.readFloat(j, "vibrato", w, t.vibrato, 0, 12);
    r.readFloat(j, "vibratoRate", w, t.vibratoRate, 0, 50);
}

// Passed to checkKeys() for layers and music voices alike; a field added to readTone() belongs
// here too.
const std::initializer_list<const char*> kToneKeys = {"wave",    "duty",  "volume",    "attack",  "decay",      "sustain",
                                                      "release", "slide", "slideTime", "vibrato", "vibratoRate"};

void readLayer(DataReader& r, const json& j, const std::string& w, EffectLayer& l) {
    r.checkKeys(j, w, {"pitch", "hold", "delay"}, kToneKeys);
    readTone(r, j, w, l.tone);
    r.readFloat(j, "pitch", w, l.pitch, 20, 12000, true);
    r.readFloat(j, "hold", w, l.hold, 0, 10);
    r.readFloat(j, "delay", w, l.delay, 0, 10);
}

// Splits the text at blanks and bars, so "C4|E4" is two notes even without spaces. A bad token is
// reported and skipped, which lets the later ones be checked in the same pass.
void readNotes(DataReader& r, const std::string& text, const std::string& w, std::vector<Note>& out) {
    std::size_t i = 0, index = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '|')) ++i;
        if (i >= text.size()) break;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '|') ++i;
        std::string token = text.substr(start, i - start);
        // Counts tokens from 1, bad ones included and bars not: in "C4 | H2" the error names note
        // 2.
        ++index;
        // "F#3:2" becomes head "F#3" and count "2". "C4:" leaves the count empty and so keeps the
        // default of one step.
        std::string head = token, count;
        std::size_t colon = token.find(':');
        if (colon != std::string::npos) {
            head = token.substr(0, colon);
            count = token.substr(colon + 1);
        }
        Note n;
        if (head != "-") {
            n.pitch = noteFrequency(head);
            // A rest also has pitch 0, which is why "-" is sorted out before this test.
            if (n.pitch <= 0) {
                r.error(w, "note " + std::to_string(index) + " \"" + token +
                               "\": expected a note like C4, F#3 or Bb5, or - for a rest");
                continue;
            }
        }
        if (!count.empty()) {
            char* end = nullptr;
            double steps = std::strtod(count.c_str(), &end);
            // The end pointer catches text without a number and trailing characters as in "2x".
            // The isfinite test is needed for NaN, which would pass both range comparisons.
            if (end == count.c_str() || *end != '\0' || !std::isfinite(steps) || steps < 0.25 || steps > 64) {
                r.error(w, "note " + std::to_string(index) + " \"" + token + "\": the steps after ':' are a number from 0.25 to 64");
                continue;
            }
            n.steps = static_cast<float>(steps);
        }
        if (out.size() >= kMaxNotes) {
            r.error(w, "more than " + std::to_string(kMaxNotes) + " notes");
            return;
        }
        out.push_back(n);
    }
    // Held back once the reader has an error, so a voice whose tokens were all bad is not reported
    // a second time as empty.
    if (out.empty() && r.ok()) r.error(w, "a voice needs at least one note or rest");
}

void readMusic(DataReader& r, const json& doc, SoundRecipe& s) {
    r.checkKeys(doc, "", {"tempo", "volume", "voices"});
    r.readFloat(doc, "tempo", "", s.tempo, 30, 300, true);
    r.readFloat(doc, "volume", "", s.volume, 0, 1);
    // Indexing a const json needs the key to exist; parseSoundRecipe() has checked that before
    // calling.
    const json& vs = doc["voices"];
    if (!vs.is_array() || vs.empty() || vs.size() > kMaxParts) {
        return r.error("/voices", "expected an array of 1 to 8 voices");
    }
    for (std::size_t i = 0; i < vs.size(); ++i) {
        std::string w = "/voices/" + std::to_string(i);
        const json& v = vs[i];
        MusicVoice voice;
        if (!v.is_object()) {
            r.error(w, "expected a voice {\"wave\": ..., \"notes\": \"C4 E4 G4\"}");
            continue;
        }
        r.checkKeys(v, w, {"step", "repeat", "notes"}, kToneKeys);
        readTone(r, v, w, voice.tone);
        r.readFloat(v, "step", w, voice.step, 0.0625f, 16);
        r.readInt(v, "repeat", w, voice.repeat, 1, 64);
        std::string notes;
        if (r.readString(v, "notes", w, notes, true)) readNotes(r, notes, w + "/notes", voice.notes);
        s.voices.push_back(std::move(voice));
    }
    // The lengths mean something only if the tempo and all voices were read. A skipped voice would
    // also shift the indexes used in the messages below.
    if (!r.ok()) return;
    float longest = 0;
    for (const auto& v : s.voices) longest = std::max(longest, v.beats());
    // 130 beats at tempo 120 last 130 * 60 / 120 = 65 s and are refused; 120 beats last 60 s and
    // pass.
    if (longest * 60 / s.tempo > kMaxMusicSeconds) {
        return r.error("/voices", "the loop lasts " + std::to_string(static_cast<int>(longest * 60 / s.tempo)) +
                                      " s; music loops are at most 60 s");
    }
    for (std::size_t i = 0; i < s.voices.size(); ++i) {
        float b = s.voices[i].beats();
        // The small tolerance allows for rounding in the summed float steps.
        if (std::fabs(b - longest) > 1e-3f) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "this voice lasts %g beats but the longest lasts %g; every voice of a loop ends together",
                          static_cast<double>(b), static_cast<double>(longest));
            r.error("/voices/" + std::to_string(i), buf);
        }
    }
}

void readEffect(DataReader& r, const json& doc, SoundRecipe& s) {
    if (doc.contains("layers")) {
        r.checkKeys(doc, "", {"volume", "layers"});
        r.readFloat(doc, "volume", "", s.volume, 0, 1);
        const json& ls = doc["layers"];
        if (!ls.is_array() || ls.empty() || ls.size() > kMaxParts) {
            return r.error("/layers", "expected an array of 1 to 8 layers");
        }
        for (std::size_t i = 0; i < ls.size(); ++i) {
            std::string w = "/layers/" + std::to_string(i);
            EffectLayer layer;
            if (!ls[i].is_object()) {
                r.error(w, "expected a layer {\"wave\": ..., \"pitch\": ...}");
                continue;
            }
            readLayer(r, ls[i], w, layer);
            s.layers.push_back(layer);
        }
    } else {
        // Without "layers" the document is itself the one layer, so its "volume" goes to the tone
        // and the recipe's own volume stays 1.
        EffectLayer layer;
        readLayer(r, doc, "", layer);
        s.layers.push_back(layer);
    }
    if (r.ok() && s.seconds() > kMaxEffectSeconds) {
        r.error("", "the effect lasts " + std::to_string(s.seconds()) + " s; effects are at most 10 s");
    }
}

}  // namespace

float MusicVoice::beats() const {
    float steps = 0;
    for (const Note& n : notes) steps += n.steps;
    // Notes of 1, 1 and 2 steps at step 0.5, played twice, give 4 * 0.5 * 2 = 4 beats.
    return steps * step * static_cast<float>(repeat);
}

float SoundRecipe::seconds() const {
    if (music) {
        float longest = 0;
        for (const auto& v : voices) longest = std::max(longest, v.beats());
        return longest * 60.0f / tempo;
    }
    float end = 0;
    for (const auto& l : layers) {
        // A layer with the default times ends at 0 + 0.005 + 0.05 + 0.1 + 0.05 = 0.205 s. Layers
        // overlap, so the latest end counts, not the sum.
        end = std::max(end, l.delay + l.tone.attack + l.tone.decay + l.hold + l.tone.release);
    }
    return end;
}

float noteFrequency(const std::string& token) {
    // Octaves start at C, so A and B sit at the top of theirs with 9 and 11.
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G, semitones above C
    if (token.size() < 2 || token.size() > 3) return 0;
    char letter = token[0];
    // Only the first letter may be in either case; a "b" in second place is a flat, so "bb4" is B
    // flat.
    if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return 0;
    int semitone = base[letter - 'A'];
    std::size_t i = 1;
    if (token[i] == '#') {
        ++semitone;
        ++i;
    } else if (token[i] == 'b') {
        --semitone;
        ++i;
    }
    // Exactly one digit must be left. The length is tested first, so "C#" fails without its
    // missing digit being read.
    if (i + 1 != token.size() || token[i] < '0' || token[i] > '8') return 0;
    int octave = token[i] - '0';
    // Bb5 has semitone 11 - 1 = 10, giving 6 * 12 + 10 = 82, which is 13 semitones above A4 or
    // about 932 Hz. Cb4 has semitone -1 and lands on 59, the same as B3.
    int midi = (octave + 1) * 12 + semitone;  // C4 = 60, A4 = 69
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

bool parseSoundRecipe(const std::string& name, const std::string& label, const std::string& text, SoundRecipe& out,
                      std::vector<std::string>& errors) {
    DataReader r(label);
    json doc;
    // Clears whatever the caller passed in; after a failure it can hold a partly read recipe, so
    // the return value must be checked.
    out = SoundRecipe{};
    out.name = name;
    if (r.parse(text, doc)) {
        if (!doc.is_object()) {
            r.error("", "a sound recipe is an object: a tone {\"wave\": ...}, {\"layers\": [...]} or music {\"tempo\": ..., \"voices\": [...]}");
        } else if (doc.contains("voices")) {
            out.music = true;
            readMusic(r, doc, out);
        } else {
            readEffect(r, doc, out);
        }
    }
    // Added after the messages already in the caller's list, which are kept.
    errors.insert(errors.end(), r.errors().begin(), r.errors().end());
    return r.ok();
}

}  // namespace engine
