#pragma once
// Scene and template files (JSON) turned into object hierarchies through the registry.
//
// A scene file:   {"objects": [OBJECT, ...]}
// A template file: OBJECT
// OBJECT: {"name": "...", "template": "Name"?, "tag": "...", "layer": 0 | "LayerName",
//          "active": true, "position": [x, y(, z)], "rotation": zDegrees | [x, y, z, w],
//          "scale": [x, y(, z)], "components": [{"type": "Type", "enabled": true, field: value...}],
//          "children": [OBJECT...], "overrides": {"Child/Path": {OBJECT keys but children}}}
// With "template", the object starts as a copy of the template; its "components" entries set
// fields on the template's component of that type (or add one, with "add": true), and
// "overrides" change objects inside it by path. Keys starting with '_' are comments.
// Object references are paths of names: from the file's top-level objects ("Stage/Door"), or
// from the object holding the field ("." itself, "./Child", "../Sibling").
// Every error names the file, the JSON location and the problem.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class TemplateCache;

struct BuiltHierarchy {
    std::vector<std::unique_ptr<GameObject>> objects;  // parents before children
    std::vector<GameObject*> roots;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
    std::string errorText() const;
};

// `label` names the source in messages ("scenes/Stage001.json").
BuiltHierarchy buildScene(const std::string& label, const std::string& jsonText, TemplateCache& templates);
BuiltHierarchy buildTemplate(const std::string& label, const std::string& jsonText, TemplateCache& templates);
BuiltHierarchy loadSceneFile(const std::string& sceneName, TemplateCache& templates);

// Prototypes of templates, built once per name and kept. They belong to no world.
class TemplateCache {
public:
    TemplateCache();
    ~TemplateCache();
    // The prototype, or null with the reasons in `error`.
    const GameObject* get(const std::string& name, std::string& error);
    void clear();

private:
    struct Entry {
        std::vector<std::unique_ptr<GameObject>> objects;
        GameObject* root = nullptr;
        std::string error;
    };
    std::map<std::string, Entry> cache_;
    std::vector<std::string> loading_;
};

// Checks the game adds on top of the loader's own (for example "an Enemy needs a DamageValue").
// Each gets every object of a loaded file and appends messages.
using SceneCheck = std::function<void(const std::string& label, const std::vector<GameObject*>& objects,
                                      std::vector<std::string>& problems)>;
void addSceneCheck(SceneCheck check);
void runSceneChecks(const std::string& label, const BuiltHierarchy& built, std::vector<std::string>& problems);

// Loads every scene and template under the asset root; returns every problem found.
std::vector<std::string> checkAllAssets();

}  // namespace engine
