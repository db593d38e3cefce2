/*
 * Reads the key table from JSON and looks keys up by name without regard to case. load fetches the
 * asset text and hands it to parse, which checks each entry and stores it through add; add uses
 * find to refuse a second binding of a key. Both sections fill the same table, and the index that
 * find returns is what the input system keeps for a held key.
 */
#include "engine/input/key_bindings.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/data_reader.hpp"

namespace engine {
namespace {

// Folds only the ASCII letters, whatever the locale; other bytes must match exactly.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameKey(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

const char* KeyBindings::kPath = "config/input.json";

bool KeyBindings::add(const std::string& key, const std::string& target) {
    if (find(key) >= 0) return false;
    // The comparison with "back" is exact: a target "Back" is taken as an object name.
    entries_.push_back(KeyBinding{key, target, target == "back"});
    return true;
}

int KeyBindings::find(const std::string& key) const {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (sameKey(entries_[i].key, key)) return static_cast<int>(i);
    }
    return -1;
}

KeyBindings KeyBindings::parse(const std::string& label, const std::string& text, std::vector<std::string>& problems) {
    KeyBindings out;
    nlohmann::json j;
    std::string where, what;
    if (!parseJsonText(text, j, where, what)) {
        problems.push_back(label + ": not valid JSON (" + where + ": " + what + ")");
        return out;
    }
    if (!j.is_object()) {
        problems.push_back(label + ": expected an object {\"keys\": {...}, \"gamepad\": {...}}");
        return out;
    }
    for (auto section = j.begin(); section != j.end(); ++section) {
        const std::string& name = section.key();
        // Names that begin with an underscore are skipped without a problem, here and among the
        // keys below.
        if (!name.empty() && name[0] == '_') continue;
        if (name != "keys" && name != "gamepad") {
            problems.push_back(label + ": /" + name + ": unknown section (expected \"keys\" or \"gamepad\")");
            continue;
        }
        if (!section->is_object()) {
            problems.push_back(label + ": /" + name + ": expected an object of key name to button name");
            continue;
        }
        for (auto it = section->begin(); it != section->end(); ++it) {
            const std::string& key = it.key();
            if (!key.empty() && key[0] == '_') continue;
            std::string where = label + ": /" + name + "/" + key + ": ";
            if (key.empty()) {
                problems.push_back(where + "a key name cannot be empty");
            } else if (!it->is_string() || it->get<std::string>().empty()) {
                // The value is tested as a string before it is read as one, since get would throw
                // on a number or null.
                problems.push_back(where + "expected the name of an on-screen button, or \"back\"");
            } else if (!out.add(key, it->get<std::string>())) {
                // "Left" and "left" collide here, and so does one name in both sections. The JSON
                // library iterates in sorted order, so "gamepad" comes before "keys" and its entry
                // is the one kept.
                problems.push_back(where + "the key is bound twice");
            }
        }
    }
    return out;
}

KeyBindings KeyBindings::load(std::vector<std::string>& problems, bool* missing) {
    std::string text, why;
    if (missing) *missing = false;
    if (!readAssetFile(kPath, text, why)) {
        // Set only when the file could not be read; bad JSON leaves it false, which lets the
        // InputSystem constructor log a warning for one and errors for the other.
        if (missing) *missing = true;
        problems.push_back(std::string(kPath) + ": " + why + "; keys and gamepad buttons do nothing");
        return KeyBindings();
    }
    return parse(kPath, text, problems);
}

}  // namespace engine
