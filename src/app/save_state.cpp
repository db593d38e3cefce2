/*
 * Turns the JSON text of a save state into typed values and writes those into the save store.
 * Loading reads the file and passes its text on to the parser, which asks the game what kind each
 * key has, converts the value and reports what does not fit. Applying takes the resulting list as
 * it stands, without checks of its own, so its narrowing integer cast rests on the range enforced
 * while parsing.
 */
#include "app/save_state.hpp"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/store/save_store.hpp"
#include "game/state/game_manager.hpp"

namespace app {

// `out` is emptied first, while `errors` is only added to. A bad key does not end the loop, so one
// pass reports all of them, and after a false return `out` still holds the entries that did fit.
bool parseSaveState(const std::string& path, const std::string& text, std::vector<SaveStateValue>& out,
                    std::vector<std::string>& errors) {
    out.clear();
    // With exceptions turned off, bad text yields a discarded value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        errors.push_back(path + ": not valid JSON");
        return false;
    }
    if (!j.is_object()) {
        errors.push_back(path + ": expected an object of save keys and values");
        return false;
    }
    bool ok = true;
    auto fail = [&](const std::string& key, const std::string& what) {
        errors.push_back(path + ": key \"" + key + "\": " + what);
        ok = false;
    };
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        if (key.rfind("_comment", 0) == 0) continue;
        const nlohmann::json& v = it.value();
        SaveStateValue s;
        s.key = key;
        switch (game::saveKeyKind(key)) {
            case engine::StoreKind::Absent:
                fail(key, "not a save key of the game");
                // Inside the switch, `continue` goes to the next key, past the push_back below.
                continue;
            case engine::StoreKind::Integer: {
                if (!v.is_number_integer()) {
                    fail(key, "expected a whole number, got " + v.dump());
                    continue;
                }
                // Unsigned values are tested before conversion: 18446744073709551615 would turn
                // into -1 as a long long and pass the range check.
                const bool huge = v.is_number_unsigned() && v.get<unsigned long long>() > 0x7fffffffULL;
                const long long n = huge ? 0 : v.get<long long>();
                if (huge || n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
                    fail(key, "out of range for a 32-bit integer: " + v.dump());
                    continue;
                }
                s.kind = SaveStateValue::Kind::Integer;
                s.integer = n;
                break;
            }
            case engine::StoreKind::Float:
                if (!v.is_number() || !std::isfinite(v.get<double>())) {
                    fail(key, "expected a number, got " + v.dump());
                    continue;
                }
                s.kind = SaveStateValue::Kind::Float;
                s.real = v.get<double>();
                break;
            case engine::StoreKind::String:
                if (!v.is_string()) {
                    fail(key, "expected a string, got " + v.dump());
                    continue;
                }
                s.kind = SaveStateValue::Kind::String;
                s.text = v.get<std::string>();
                break;
        }
        out.push_back(std::move(s));
    }
    return ok;
}

// When the file cannot be read, `out` keeps its old contents, since the parser that clears it is
// not reached.
bool loadSaveState(const std::string& path, std::vector<SaveStateValue>& out, std::vector<std::string>& errors) {
    std::string text, why;
    if (!engine::readFile(path, text, why)) {
        errors.push_back(path + ": " + why);
        return false;
    }
    return parseSaveState(path, text, out, errors);
}

bool applySaveState(const std::vector<SaveStateValue>& values) {
    engine::SaveStore& store = engine::reopenSaveStore();
    for (const SaveStateValue& v : values) {
        switch (v.kind) {
            case SaveStateValue::Kind::Integer: store.setInt(v.key, static_cast<std::int32_t>(v.integer)); break;
            case SaveStateValue::Kind::Float: store.setFloat(v.key, static_cast<float>(v.real)); break;
            case SaveStateValue::Kind::String: store.setString(v.key, v.text); break;
        }
    }
    return store.flush();
}

}  // namespace app
