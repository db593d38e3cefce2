// What `burstrunner check` finds about animations in a scene or template: controllers that do
// not load, tracks that animate children the object does not have, and events that call an
// operation no component of the animator's object offers.
#include "engine/anim/anim_cache.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/asset_fields.hpp"
#include "engine/core/scene_loader.hpp"

namespace engine {
namespace {

// An operation may name its component type: "Door.Open" looks for Open on Door components only,
// while "Open" is accepted from any component. The split is at the first dot.
bool objectOffers(const GameObject& go, const std::string& op) {
    std::string typeName, opName = op;
    std::size_t dot = op.find('.');
    if (dot != std::string::npos) {
        typeName = op.substr(0, dot);
        opName = op.substr(dot + 1);
    }
    for (const auto& c : go.components()) {
        if (!typeName.empty() && c->type().name != typeName) continue;
        if (c->type().operation(opName)) return true;
    }
    return false;
}

// Paths and events are tested against this one object, so a controller shared by several objects
// can pass on one and be reported on another.
void checkAnimator(const std::string& where, const GameObject& go, const AnimController& data,
                   std::vector<std::string>& problems) {
    for (const AnimBinding& b : data.bindings) {
        // An empty path means the object itself, which needs no lookup.
        if (!b.path.empty() && !go.transform().find(b.path)) {
            problems.push_back(where + ": animation \"" + data.name + "\" animates \"" + b.path +
                               "\" but the object has no such child");
        }
    }
    for (const AnimClip& clip : data.clips) {
        for (const AnimEvent& e : clip.events) {
            if (!objectOffers(go, e.operation)) {
                problems.push_back(where + ": animation \"" + data.name + "\" clip \"" + clip.name + "\" calls \"" +
                                   e.operation + "\", which no component of the object has");
            }
        }
    }
}

void checkObjects(const std::string& label, const std::vector<GameObject*>& objects,
                  std::vector<std::string>& problems) {
    for (GameObject* go : objects) {
        forEachAssetRef<AssetKind::Animation>(*go, [&](const Component& c, const std::string& field,
                                                       const std::string& name) {
            std::string where = label + ": " + go->path() + ": " + c.type().name + "." + field;
            std::string error;
            AnimControllerPtr data = findAnimController(name, error);
            if (!data) {
                problems.push_back(where + ": animation \"" + name + "\" does not load:\n" + error);
                // Ends only this field's check: the return leaves the lambda, and the walk over
                // the objects goes on.
                return;
            }
            // Other components that name a controller are checked only for whether it loads; paths
            // and events are relative to the object an Animator sits on.
            if (dynamic_cast<const Animator*>(&c)) checkAnimator(where, *go, *data, problems);
        });
    }
}

// Registers the check during static initialisation; the comma expression is there to give the
// constant a value.
const bool registered = (addSceneCheck(&checkObjects), true);

}  // namespace
}  // namespace engine
