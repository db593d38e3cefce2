/*
 * Reads the sorting layer names from the config file on first use and ranks a layer by its
 * position in that list. The list holds "Default" whatever the file contains, so an unknown name
 * has a rank to fall back on.
 */
#include "engine/render/sorting_layers.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"

namespace engine {
namespace {
constexpr const char* kFile = "config/sorting_layers.json";
constexpr std::size_t kMaxLayers = 32;

std::vector<std::string> loadNames() {
    std::vector<std::string> names;
    std::string text, err;
    if (readAssetFile(kFile, text, err)) {
        // With exceptions turned off, malformed JSON comes back as a discarded value, which the
        // next test catches.
        auto j = nlohmann::json::parse(text, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("layers") || !j["layers"].is_array()) {
            logError(std::string(kFile) + ": expected an object with a \"layers\" array of names");
        } else {
            const auto& arr = j["layers"];
            for (std::size_t i = 0; i < arr.size(); ++i) {
                if (!arr[i].is_string()) {
                    logError(std::string(kFile) + ": /layers/" + std::to_string(i) + ": expected a layer name");
                    continue;
                }
                if (names.size() == kMaxLayers) {
                    logError(std::string(kFile) + ": more than 32 sorting layers; the rest are ignored");
                    break;
                }
                names.push_back(arr[i].get<std::string>());
            }
        }
    }
    bool hasDefault = false;
    for (const auto& n : names) hasDefault = hasDefault || n == "Default";
    // Also covers an unreadable or malformed file, leaving "Default" as the single layer. Put in
    // front, it takes rank 0 and moves the others up by one.
    if (!hasDefault) names.insert(names.begin(), "Default");
    return names;
}
}  // namespace

const std::vector<std::string>& sortingLayerNames() {
    // Loaded once; later changes to the file have no effect until a restart.
    static const std::vector<std::string> names = loadNames();
    return names;
}

int sortingLayerIndex(const std::string& name) {
    const auto& names = sortingLayerNames();
    int fallback = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // A name listed twice gets its first position.
        if (names[i] == name) return static_cast<int>(i);
        if (names[i] == "Default") fallback = static_cast<int>(i);
    }
    logFaultOnce("sorting layer \"" + name + "\" is not in " + kFile + "; drawn as Default");
    return fallback;
}

}  // namespace engine
