/*
 * Looks sounds up by name in a map that lives as long as the process. On a miss findSound() reads
 * the recipe file, soundFromText() parses it into a clip, and the result is stored whether it
 * worked or not.
 */
#include "engine/audio/sound_bank.hpp"

#include <map>

#include "engine/audio/sound_recipe.hpp"
#include "engine/core/assets.hpp"

namespace engine {
namespace {
struct Entry {
    SoundClipPtr clip;
    std::string error;
};
std::map<std::string, Entry>& cache() {
    static std::map<std::string, Entry> c;
    return c;
}
// The count is not reset by clearSoundCache(), so a reloaded sound gets a new id.
std::uint64_t nextId() {
    static std::uint64_t id = 0;
    return ++id;
}
}  // namespace

SoundClipPtr soundFromText(const std::string& name, const std::string& label, const std::string& text,
                           std::string& error) {
    SoundRecipe recipe;
    std::vector<std::string> errors;
    error.clear();
    if (!parseSoundRecipe(name, label, text, recipe, errors)) {
        for (const auto& e : errors) error += (error.empty() ? "" : "\n") + e;
        return nullptr;
    }
    return std::make_shared<SoundClip>(std::move(recipe), nextId());
}

SoundClipPtr findSound(const std::string& name, std::string& error) {
    auto it = cache().find(name);
    if (it == cache().end()) {
        Entry e;
        std::string label = assetRelativePath(AssetKind::Sound, name), text, why;
        // The name is checked before the file is opened; until then label is only text.
        if (!isSafeAssetName(name)) {
            e.error = "no sound named \"" + name + "\"";
        } else if (!readAssetFile(label, text, why)) {
            e.error = label + ": cannot read the sound recipe (" + why + ")";
        } else {
            e.clip = soundFromText(name, label, text, e.error);
        }
        // A failure is stored too, so a corrected file is read only after clearSoundCache().
        it = cache().emplace(name, std::move(e)).first;
    }
    error = it->second.error;
    return it->second.clip;
}

// Clips still held elsewhere live on through their shared pointers.
void clearSoundCache() { cache().clear(); }

}  // namespace engine
