/*
 * Reads and writes the text form of input scripts. parseInputScript cuts the text into lines,
 * strips comments, hands the first line with content to Parser::header and later ones to
 * Parser::event, then sorts the events by frame. Errors are collected with their line numbers, so
 * one pass can report several. The format functions write the same syntax, and isScriptableName
 * refuses object names that would not read back unchanged.
 */
#include "engine/input/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/assets.hpp"
#include "engine/core/number_text.hpp"

namespace engine {
namespace {

constexpr std::int64_t kMaxFrame = 1000000000;

bool blank(char c) { return c == ' ' || c == '\t'; }

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// Cuts a comment: '#' at the start or after a blank.
std::string stripComment(const std::string& s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Requiring a blank before '#' lets names contain one: "5 click Door#2 # open" is cut to
        // "5 click Door#2 ", and the caller trims the end.
        if (s[i] == '#' && (i == 0 || blank(s[i - 1]))) return s.substr(0, i);
    }
    return s;
}

// Splits off the first word; `rest` (which may be `s` itself) keeps the remainder trimmed.
std::string firstWord(const std::string& s, std::string& rest) {
    std::size_t i = 0;
    while (i < s.size() && !blank(s[i])) ++i;
    // The word is copied before rest is assigned, because that assignment overwrites s when both
    // are the same string.
    std::string word = s.substr(0, i);
    rest = trim(s.substr(i));
    return word;
}

// The number must fill the whole string: from_chars stops at the first foreign character, so "12x"
// is caught by the r.ptr test. On failure out keeps its old value.
bool parseWhole(const std::string& s, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
    if (s.empty()) return false;
    std::int64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || v < lo || v > hi) return false;
    out = v;
    return true;
}

// Separate from parseWhole because a seed may use the full unsigned 64-bit range. A minus sign is
// refused, since from_chars does not accept one for unsigned types.
bool parseSeed(const std::string& s, std::uint64_t& out) {
    if (s.empty()) return false;
    std::uint64_t v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return false;
    out = v;
    return true;
}

bool parseFloat(const std::string& s, float& out) { return parseFloatText(s, out); }

// Holds references to the caller's path, script and error list, so it must not outlive the parse
// call. Once ok turns false it stays false.
struct Parser {
    const std::string& path;
    InputScript& out;
    std::vector<std::string>& errors;
    bool ok = true;

    void fail(int line, const std::string& what) {
        errors.push_back(path + ":" + std::to_string(line) + ": " + what);
        ok = false;
    }

    void header(int line, const std::string& text) {
        std::string rest;
        std::string magic = firstWord(text, rest);
        if (magic != "burstrunner-input") {
            return fail(line, "expected the header \"burstrunner-input 1 scene=NAME seed=N\", got \"" + text + "\"");
        }
        std::string version = firstWord(rest, rest);
        std::int64_t v = 0;
        if (!parseWhole(version, 0, 1000000, v)) return fail(line, "the header needs a format version after burstrunner-input");
        if (v != InputScript::kVersion) {
            return fail(line, "format version " + version + " is not supported (this build reads version 1)");
        }
        // Items may come in any order, and a repeated one replaces the earlier. A bad item is
        // reported and the loop moves on to the next. The split is at the first '=', so "save=a=b"
        // gives the value "a=b", while "scene=" with nothing after it falls through to the
        // unknown-item error.
        while (!rest.empty()) {
            std::string item = firstWord(rest, rest);
            std::size_t eq = item.find('=');
            std::string key = eq == std::string::npos ? item : item.substr(0, eq);
            std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
            if (key == "scene" && !value.empty()) {
                out.scene = value;
            } else if (key == "seed") {
                if (!parseSeed(value, out.seed)) fail(line, "seed takes a whole number from 0, got \"" + value + "\"");
                out.hasSeed = true;
            } else if (key == "save" && !value.empty()) {
                out.saveState = value;
            } else {
                fail(line, "unknown header item \"" + item + "\" (expected scene=NAME, seed=N or save=FILE)");
            }
        }
    }

    // The name is whatever remains after the fixed words, so it may contain blanks: "120 set 0.5
    // Volume Bar" gives frame 120, value 0.5 and object "Volume Bar". A line is stored only after
    // all its parts have passed.
    void event(int line, const std::string& text) {
        std::string rest;
        std::string frameWord = firstWord(text, rest);
        InputScriptLine l;
        l.line = line;
        if (!parseWhole(frameWord, 1, kMaxFrame, l.frame)) {
            return fail(line, "expected a frame number from 1 to 1000000000 first, got \"" + frameWord + "\"");
        }
        std::string kindWord = firstWord(rest, rest);
        if (!inputEventKind(kindWord, l.event.kind)) {
            return fail(line, "unknown event \"" + kindWord + "\" (expected down, up, click, set, begindrag, enddrag or back)");
        }
        switch (l.event.kind) {
            case InputEvent::Kind::Back:
                if (!rest.empty()) return fail(line, "back takes nothing after it, got \"" + rest + "\"");
                break;
            case InputEvent::Kind::Set: {
                std::string valueWord = firstWord(rest, rest);
                if (!parseFloat(valueWord, l.event.value)) {
                    return fail(line, "set takes a number and then an object name, got \"" + valueWord + "\"");
                }
                if (rest.empty()) return fail(line, "set needs an object name after the number");
                l.event.object = rest;
                break;
            }
            default:
                if (rest.empty()) return fail(line, std::string(inputEventWord(l.event.kind)) + " needs an object name");
                l.event.object = rest;
                break;
        }
        out.lines.push_back(std::move(l));
    }
};

}  // namespace

// Replaces out entirely but appends to errors. When it returns false, out may still hold the parts
// that parsed.
bool parseInputScript(const std::string& path, const std::string& text, InputScript& out,
                      std::vector<std::string>& errors) {
    out = InputScript();
    out.path = path;
    Parser p{path, out, errors};
    bool sawHeader = false;
    int line = 0;
    std::size_t pos = 0;
    // Using <= gives empty text one pass, and also the piece after a final newline. Once no
    // newline is left, pos becomes size + 1, which ends the loop.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string raw = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
        ++line;
        // blank() does not count '\r', so with Windows line ends trim would leave it attached to
        // the object name.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::string s = trim(stripComment(raw));
        if (s.empty()) continue;
        if (!sawHeader) {
            // Set before the header is parsed, so a faulty header is reported once and the
            // following lines are still checked as events.
            sawHeader = true;
            p.header(line, s);
        } else {
            p.event(line, s);
        }
    }
    if (!sawHeader) p.fail(line < 1 ? 1 : line, "empty script: expected the header \"burstrunner-input 1 scene=NAME seed=N\"");
    // Lines may be written out of frame order. The sort must be stable, because events of the same
    // frame, such as a down and its click, have to keep their written order.
    std::stable_sort(out.lines.begin(), out.lines.end(),
                     [](const InputScriptLine& a, const InputScriptLine& b) { return a.frame < b.frame; });
    return p.ok;
}

bool loadInputScript(const std::string& path, InputScript& out, std::vector<std::string>& errors) {
    std::string text, why;
    if (!readFile(path, text, why, kMaxInputScriptBytes)) {
        errors.push_back(path + ": " + why);
        return false;
    }
    return parseInputScript(path, text, out, errors);
}

// An empty scene or save state is left out because the parser refuses those keys without a value.
// Neither may contain blanks, since the header is split at them.
std::string formatInputHeader(const std::string& scene, std::uint64_t seed, const std::string& saveState) {
    std::string h = "burstrunner-input " + std::to_string(InputScript::kVersion);
    if (!scene.empty()) h += " scene=" + scene;
    h += " seed=" + std::to_string(seed);
    if (!saveState.empty()) h += " save=" + saveState;
    return h;
}

// A relative save file is looked up beside the script: script "runs/a.txt" with save "s.json"
// gives "runs/s.json". Absolute and empty values come back unchanged, as do those of a script
// whose path has no slash.
std::string saveStatePath(const InputScript& script) {
    if (script.saveState.empty() || script.saveState.front() == '/') return script.saveState;
    std::size_t slash = script.path.rfind('/');
    if (slash == std::string::npos) return script.saveState;
    return script.path.substr(0, slash + 1) + script.saveState;
}

// Refuses what parsing would alter: outer blanks are trimmed, a line break ends the line, and '#'
// after a blank starts a comment. "Door#2" passes but "Door #2" does not. A leading '#' fails too,
// because in a script line the name itself follows a blank.
bool isScriptableName(const std::string& name) {
    if (name.empty() || blank(name.front()) || blank(name.back()) || name.front() == '#') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '\n' || c == '\r') return false;
        if (c == '#' && i > 0 && blank(name[i - 1])) return false;
    }
    return true;
}

// Returns an empty string when the name cannot be written, which InputRecorder::write takes as the
// sign to skip the event. The value goes before the name because the name runs to the end of the
// line.
std::string formatInputLine(std::int64_t frame, const InputEvent& e) {
    std::string s = std::to_string(frame) + " " + inputEventWord(e.kind);
    if (e.kind == InputEvent::Kind::Back) return s;
    if (!isScriptableName(e.object)) return "";
    if (e.kind == InputEvent::Kind::Set) {
        // The shortest text that reads back as the same float, whatever the locale.
        s += " " + shortestFloatText(e.value);
    }
    return s + " " + e.object;
}

}  // namespace engine
