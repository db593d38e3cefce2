/*
 * Looks a controller up by name in a process-wide map and, on the first request, reads and parses
 * its file and stores the outcome.
 */
#include "engine/anim/anim_cache.hpp"

#include <map>

#include "engine/anim/anim_parse.hpp"
#include "engine/core/assets.hpp"

namespace engine {
namespace {
struct Entry {
    AnimControllerPtr controller;
    std::string error;
};
// Created on first use, so it is ready even for calls made during static initialisation.
std::map<std::string, Entry>& cache() {
    static std::map<std::string, Entry> c;
    return c;
}
}  // namespace

AnimControllerPtr findAnimController(const std::string& name, std::string& error) {
    auto it = cache().find(name);
    if (it == cache().end()) {
        Entry e;
        std::string label = assetRelativePath(AssetKind::Animation, name), text, why;
        if (!isSafeAssetName(name)) {
            e.error = "no animation controller named \"" + name + "\"";
        } else if (!readAssetFile(label, text, why)) {
            e.error = label + ": cannot read the animation controller (" + why + ")";
        } else {
            std::vector<std::string> errors;
            e.controller = parseAnimController(name, label, text, errors);
            for (const auto& m : errors) e.error += (e.error.empty() ? "" : "\n") + m;
        }
        it = cache().emplace(name, std::move(e)).first;
    }
    // Replaces the caller's text; a load without problems leaves it empty.
    error = it->second.error;
    return it->second.controller;
}

// Controllers still held elsewhere stay alive through their shared pointers.
void clearAnimControllerCache() { cache().clear(); }

}  // namespace engine
