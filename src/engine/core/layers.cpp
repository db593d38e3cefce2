/*
 * Maps layer names to indices 0 to 31 and back, and builds bit masks from names. The lookups share
 * one table, filled from the config asset on first use and kept for the rest of the run, so later
 * edits to the asset have no effect.
 */
#include "engine/core/layers.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace engine {

const std::vector<std::string>& layerNames() {
    static std::vector<std::string> names = [] {
        std::vector<std::string> out(32);
        out[0] = "Default";
        std::string text, err;
        if (!readAssetFile("config/layers.json", text, err)) return out;
        // Exceptions are off, so bad JSON comes back as a discarded value and the defaults stay in
        // place.
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.contains("layers") || !j["layers"].is_array()) {
            logError("config/layers.json: expected an object with a \"layers\" array of names");
            return out;
        }
        for (std::size_t i = 0; i < j["layers"].size() && i < 32; ++i) {
            if (j["layers"][i].is_string()) out[i] = j["layers"][i].get<std::string>();
        }
        return out;
    }();
    return names;
}

int layerFromName(const std::string& name) {
    const auto& names = layerNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Unnamed slots hold empty strings, so an empty name must not match them.
        if (!name.empty() && names[i] == name) return static_cast<int>(i);
    }
    return -1;
}

const std::string& layerName(int index) {
    static const std::string none;
    if (index < 0 || index >= 32) return none;
    return layerNames()[static_cast<std::size_t>(index)];
}

unsigned layerMask(const std::vector<std::string>& names) {
    unsigned m = 0;
    for (const auto& n : names) {
        int i = layerFromName(n);
        // Layers 0 and 3 give 1 | 8 = 9. An index of -1 must be skipped, as shifting by it is
        // undefined.
        if (i >= 0) m |= 1u << i;
    }
    return m;
}

}  // namespace engine
