// What `burstrunner check` finds about sounds in a scene or template: every sound a field
// names must be a recipe that reads and synthesises.
#include "engine/audio/sound_bank.hpp"
#include "engine/core/asset_fields.hpp"
#include "engine/core/scene_loader.hpp"

namespace engine {
namespace {

void checkObjects(const std::string& label, const std::vector<GameObject*>& objects,
                  std::vector<std::string>& problems) {
    for (GameObject* go : objects) {
        forEachAssetRef<AssetKind::Sound>(*go, [&](const Component& c, const std::string& field,
                                                   const std::string& name) {
            std::string error;
            if (!findSound(name, error)) {
                problems.push_back(label + ": " + go->path() + ": " + c.type().name + "." + field + ": sound \"" +
                                   name + "\" does not load:\n" + error);
            }
        });
    }
}

const bool registered = (addSceneCheck(&checkObjects), true);

}  // namespace
}  // namespace engine
