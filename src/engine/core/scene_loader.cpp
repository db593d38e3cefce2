/*
 * Turns JSON scene and template text into object hierarchies, collecting the problems it finds
 * instead of stopping at the first bad value. A Builder walks the document, creates objects or
 * clones them from templates, and passes component values to the parsers of the field registry.
 * References are queued during the walk and resolved once the roots are known, so a path may name
 * an object that appears later. Nested templates come from TemplateCache, which runs the same
 * builder and keeps results and failures alike. checkAllAssets takes this route for the listed
 * assets and adds the registered scene checks.
 */
#include "engine/core/scene_loader.hpp"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/assets.hpp"
#include "engine/core/clone.hpp"
#include "engine/core/data_reader.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/layers.hpp"

namespace engine {
using nlohmann::json;

// Puts one message on each line with no newline at the end; without errors the text is empty.
std::string BuiltHierarchy::errorText() const {
    std::string s;
    for (const auto& e : errors) s += (s.empty() ? "" : "\n") + e;
    return s;
}

namespace {

bool parseJson(const std::string& label, const std::string& text, json& out, std::vector<std::string>& errors) {
    DataReader reader(label);
    bool ok = reader.parse(text, out);
    // The reader's messages are copied even when parsing succeeds, so whatever it recorded about a
    // readable document still reaches the caller.
    errors.insert(errors.end(), reader.errors().begin(), reader.errors().end());
    return ok;
}

// Builds one document and serves as the context that field parsers report to. It keeps references
// to the template cache and the result, so both must outlive it. buildObject may run several
// times, but resolve comes last, after the caller has filled the roots.
class Builder : public LoadContext {
public:
    Builder(std::string label, TemplateCache& templates, BuiltHierarchy& out)
        : label_(std::move(label)), templates_(templates), out_(out) {}

    void error(const std::string& where, const std::string& what) override {
        // Messages carry the file label and the path inside the document, with "/" standing for
        // the document itself.
        out_.errors.push_back(label_ + ": " + (where.empty() ? "/" : where) + ": " + what);
    }
    void objectRef(ObjectRef* slot, const std::string& path, const std::string& where) override {
        // The current holder is stored with the path because "." and "../" are relative to the
        // object whose component is being read, and holder_ will have changed by the time of
        // resolve.
        refs_.push_back(PendingRef{slot, nullptr, path, nullptr, nullptr, where, holder_});
    }
    void componentRef(ComponentRefBase* slot, const std::string& path, PickComponent pick, const char* typeName,
                      const std::string& where) override {
        refs_.push_back(PendingRef{nullptr, slot, path, pick, typeName, where, holder_});
    }
    bool assetExists(AssetKind kind, const std::string& name) override { return engine::assetExists(kind, name); }

    // Creates one object and its subtree. A null result means that the description is no JSON
    // object or that its template could not be used; the error is already recorded then, and the
    // caller just goes on with the next one.
    GameObject* buildObject(const json& j, const std::string& where, GameObject* parent) {
        if (!j.is_object()) {
            error(where, "expected an object description {\"name\": ...}, got " + std::string(j.type_name()));
            return nullptr;
        }
        GameObject* go = nullptr;
        bool fromTemplate = j.contains("template");
        if (fromTemplate) {
            const json& t = j["template"];
            if (!t.is_string()) {
                error(where + "/template", "expected a template name");
                return nullptr;
            }
            std::string why;
            const GameObject* proto = templates_.get(t.get<std::string>(), why);
            if (!proto) {
                error(where + "/template", why);
                return nullptr;
            }
            // The prototype belongs to the cache and is shared by its users, so the values below
            // are applied to a clone.
            go = cloneHierarchy(*proto, out_.objects);
            if (parent) go->transform().setParent(parent, false);
        } else {
            auto owned = std::make_unique<GameObject>("GameObject");
            go = owned.get();
            out_.objects.push_back(std::move(owned));
            if (parent) go->transform().setParent(parent, false);
            // A missing name is reported but does not end the build, so further mistakes in the
            // same object are found in one run.
            if (!j.contains("name")) error(where, "an object needs a \"name\" (or a \"template\")");
        }
        applyObject(*go, j, where, fromTemplate, true);
        return go;
    }

    // Fills the queued references. It looks names up in out_.roots, so it must run after the roots
    // are added. A reference that fails is reported, its slot is left as it was, and the rest are
    // still handled.
    void resolve() {
        for (PendingRef& r : refs_) {
            GameObject* target = find(r.path, r.holder);
            if (!target) {
                error(r.where, "no object at path \"" + r.path + "\"");
                continue;
            }
            if (r.objectSlot) {
                *r.objectSlot = ObjectRef(target);
                continue;
            }
            // The path has led to an object; `pick` now selects the component of the field's own
            // type on it.
            Component* c = r.pick(*target);
            if (!c) {
                error(r.where, "object \"" + r.path + "\" has no component of the type this field needs");
                continue;
            }
            *r.componentSlot = ComponentRefBase(c);
        }
        refs_.clear();
    }

private:
    // One reference waiting for its target. Exactly one of the two slots is set, and `pick` and
    // `typeName` are null for an object slot. The slots point into live component fields, so these
    // must not move or be freed before resolve.
    struct PendingRef {
        ObjectRef* objectSlot;
        ComponentRefBase* componentSlot;
        std::string path;
        PickComponent pick;
        const char* typeName;
        std::string where;
        GameObject* holder;
    };

    // Keys that begin with an underscore are notes for people and are skipped.
    static bool isComment(const std::string& key) { return !key.empty() && key[0] == '_'; }

    // Applies only the keys that are present, so a template clone keeps its other values.
    // `fromTemplate` permits overrides and lets component entries edit existing components;
    // `allowChildren` is false for override targets, which may be changed but not extended with
    // new objects.
    void applyObject(GameObject& go, const json& j, const std::string& where, bool fromTemplate, bool allowChildren) {
        if (!j.is_object()) {
            error(where, "expected an object of keys to set {\"name\": ..., \"components\": [...]}, got " +
                             std::string(j.type_name()));
            return;
        }
        static const char* known[] = {"name", "template", "tag", "layer", "active", "position",
                                      "rotation", "scale", "components", "children", "overrides"};
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (isComment(k)) continue;
            // An unknown key is an error and not ignored, so that a misspelled one such as
            // "postion" is noticed. The other keys are still applied.
            if (std::find(std::begin(known), std::end(known), k) == std::end(known)) {
                error(where + "/" + k, "unknown key \"" + k + "\" of an object");
            }
        }
        if (j.contains("name")) {
            if (j["name"].is_string()) go.setName(j["name"].get<std::string>());
            else error(where + "/name", "expected a string");
        }
        if (j.contains("tag")) {
            if (j["tag"].is_string()) go.setTag(j["tag"].get<std::string>());
            else error(where + "/tag", "expected a string");
        }
        if (j.contains("layer")) readLayer(go, j["layer"], where + "/layer");
        if (j.contains("active")) {
            if (j["active"].is_boolean()) go.setActive(j["active"].get<bool>());
            else error(where + "/active", "expected true or false");
        }
        Transform& t = go.transform();
        if (j.contains("position")) {
            // Starts from the current value, so that after a failed parse the line below writes
            // back what was already there.
            Vec3 p = t.localPosition();
            FieldTraits<Vec3>::ops.parse(&p, j["position"], *this, where + "/position");
            t.setLocalPosition(p);
        }
        if (j.contains("rotation")) {
            Quat q = t.localRotation();
            FieldTraits<Quat>::ops.parse(&q, j["rotation"], *this, where + "/rotation");
            t.setLocalRotation(q);
        }
        if (j.contains("scale")) {
            Vec3 s = t.localScale();
            // A single number scales the three axes alike: 2 becomes (2, 2, 2).
            if (j["scale"].is_number()) {
                float f = 1;
                FieldTraits<float>::ops.parse(&f, j["scale"], *this, where + "/scale");
                s = {f, f, f};
            } else {
                s.z = 1;
                FieldTraits<Vec3>::ops.parse(&s, j["scale"], *this, where + "/scale");
            }
            t.setLocalScale(s);
        }
        if (j.contains("components")) {
            const json& cs = j["components"];
            if (!cs.is_array()) {
                error(where + "/components", "expected an array of components");
            } else {
                for (std::size_t i = 0; i < cs.size(); ++i) {
                    applyComponent(go, cs[i], where + "/components/" + std::to_string(i), fromTemplate);
                }
            }
        }
        if (j.contains("children")) {
            const json& ch = j["children"];
            if (!allowChildren) error(where + "/children", "children cannot be added in an override");
            else if (!ch.is_array()) error(where + "/children", "expected an array of objects");
            else {
                // The returned pointer is not needed, since the child is attached to its parent
                // and owned by out_.objects. A child may itself be made from a template.
                for (std::size_t i = 0; i < ch.size(); ++i) buildObject(ch[i], where + "/children/" + std::to_string(i), &go);
            }
        }
        if (j.contains("overrides")) {
            const json& ov = j["overrides"];
            if (!fromTemplate) error(where + "/overrides", "overrides only apply to an object made from a template");
            else if (!ov.is_object()) error(where + "/overrides", "expected {\"Child/Path\": {...}}");
            else {
                for (auto it = ov.begin(); it != ov.end(); ++it) {
                    std::string w = where + "/overrides/" + it.key();
                    // The key is a path below the cloned object, and the lookup runs on the clone,
                    // so the prototype is not touched.
                    GameObject* target = go.transform().find(it.key());
                    if (!target) {
                        error(w, "the template has no child at \"" + it.key() + "\"");
                        continue;
                    }
                    // The target came out of the template too, so its component entries edit what
                    // is there and it may carry further overrides, but no new children.
                    applyObject(*target, it.value(), w, true, false);
                }
            }
        }
    }

    // Takes a number or a layer name. A bad value is reported and the object keeps its layer.
    void readLayer(GameObject& go, const json& v, const std::string& where) {
        if (v.is_number_integer()) {
            // Compared at full width: a 64-bit number cut to an int could land inside the range.
            const bool inRange = v.is_number_unsigned() ? v.get<std::uint64_t>() <= 31
                                                         : v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() <= 31;
            if (!inRange) error(where, "a layer is 0 to 31, got " + v.dump());
            else go.setLayer(static_cast<int>(v.get<std::int64_t>()));
        } else if (v.is_string()) {
            int n = layerFromName(v.get<std::string>());
            if (n < 0) error(where, "no layer named \"" + v.get<std::string>() + "\" in config/layers.json");
            else go.setLayer(n);
        } else {
            error(where, "expected a layer number or name");
        }
    }

    // Adds or edits one component and sets the fields named in its entry. Without a known type
    // there is no field list to check against, so the whole entry is skipped then.
    void applyComponent(GameObject& go, const json& c, const std::string& where, bool fromTemplate) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            error(where, "expected {\"type\": \"ComponentName\", ...}");
            return;
        }
        std::string typeName = c["type"].get<std::string>();
        const ComponentType* type = ComponentType::find(typeName);
        if (!type) {
            error(where + "/type", "unknown component \"" + typeName + "\"");
            return;
        }
        bool add = c.contains("add") && c["add"].is_boolean() && c["add"].get<bool>();
        // On a template clone an entry edits the component of that type, and adds one if there is
        // none. With "add": true a further one is added even if the type is already present. On a
        // plain object an entry adds a component without looking, so two entries of one type give
        // two components.
        Component* comp = (fromTemplate && !add) ? go.getComponentByTypeName(typeName) : nullptr;
        if (!comp) comp = go.addComponent(*type);
        // Set while the fields are parsed, so that references queued in the loop know which object
        // their relative paths start from.
        holder_ = &go;
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& k = it.key();
            if (k == "type" || k == "add" || isComment(k)) continue;
            if (k == "enabled") {
                if (it.value().is_boolean()) comp->setEnabled(it.value().get<bool>());
                else error(where + "/enabled", "expected true or false");
                continue;
            }
            // The name is looked up in the type's own list, which also contains fields taken over
            // through inherits. An unknown name is reported along with the names that would work.
            const FieldInfo* f = type->field(k);
            if (!f) {
                error(where + "/" + k, "unknown field \"" + k + "\" of " + typeName + knownFields(*type));
                continue;
            }
            // The parser writes directly into the component. Because it reports its errors to this
            // Builder, the loop simply continues after a bad value.
            f->ops->parse(f->access(comp), it.value(), *this, where + "/" + k);
        }
        holder_ = nullptr;
    }

    static std::string knownFields(const ComponentType& t) {
        if (t.fields.empty()) return " (it has no fields)";
        std::string s = " (fields:";
        // Lists at most 12 names to keep the message short; a longer list ends in "...".
        for (std::size_t i = 0; i < t.fields.size() && i < 12; ++i) s += " " + t.fields[i].name;
        if (t.fields.size() > 12) s += " ...";
        return s + ")";
    }

    // Resolves a reference path. "." is the holder, "./A" lies below it, "../A" starts from its
    // parent, and other paths begin with the name of a root object. The result is null if nothing
    // matches or if the path climbs above a root.
    GameObject* find(const std::string& path, GameObject* holder) const {
        if (path == ".") return holder;
        if (path.rfind("./", 0) == 0) return holder ? holder->transform().find(path.substr(2)) : nullptr;
        if (path.rfind("../", 0) == 0) {
            GameObject* base = holder;
            std::string rest = path;
            // Climbs one parent for each "../". From a holder H, "../../Door" goes up two levels
            // and then looks for "Door" below that object. The test of `base` ends the climb once
            // there is no parent left.
            while (rest.rfind("../", 0) == 0 && base) {
                base = base->parent();
                rest = rest.substr(3);
            }
            if (!base) return nullptr;
            return rest.empty() || rest == "." ? base : base->transform().find(rest);
        }
        if (path == "..") return holder ? holder->parent() : nullptr;
        std::size_t slash = path.find('/');
        std::string head = path.substr(0, slash);
        for (GameObject* r : out_.roots) {
            // Several roots may share a name, so a root that lacks the rest of the path does not
            // end the search; the next one with that name is tried.
            if (r->name() != head) continue;
            if (slash == std::string::npos) return r;
            if (GameObject* g = r->transform().find(path.substr(slash + 1))) return g;
        }
        return nullptr;
    }

    std::string label_;
    TemplateCache& templates_;
    BuiltHierarchy& out_;
    std::vector<PendingRef> refs_;
    GameObject* holder_ = nullptr;
};

}  // namespace

// Returns what could be built together with the errors, so callers test ok() before using the
// result. Text that cannot be parsed or has no "objects" array gives no roots at all.
BuiltHierarchy buildScene(const std::string& label, const std::string& jsonText, TemplateCache& templates) {
    BuiltHierarchy out;
    json doc;
    if (!parseJson(label, jsonText, doc, out.errors)) return out;
    Builder b(label, templates, out);
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
        b.error("", "a scene file is {\"objects\": [...]}");
        return out;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // Indexing the first character is valid even for an empty key, where it yields the
        // terminating null, so such a key is reported as unknown.
        if (it.key() != "objects" && it.key() != "name" && it.key()[0] != '_') {
            b.error("/" + it.key(), "unknown key \"" + it.key() + "\" of a scene");
        }
    }
    const json& objs = doc["objects"];
    for (std::size_t i = 0; i < objs.size(); ++i) {
        // Objects that could not be made are left out, so roots holds no null pointers. The list
        // must be complete before resolve, which searches it by name.
        if (GameObject* g = b.buildObject(objs[i], "/objects/" + std::to_string(i), nullptr)) out.roots.push_back(g);
    }
    b.resolve();
    return out;
}

// Here the document itself is the one object, so its error paths start at "/" and there is one
// root at most.
BuiltHierarchy buildTemplate(const std::string& label, const std::string& jsonText, TemplateCache& templates) {
    BuiltHierarchy out;
    json doc;
    if (!parseJson(label, jsonText, doc, out.errors)) return out;
    Builder b(label, templates, out);
    if (GameObject* g = b.buildObject(doc, "", nullptr)) out.roots.push_back(g);
    b.resolve();
    return out;
}

BuiltHierarchy loadSceneFile(const std::string& sceneName, TemplateCache& templates) {
    std::string label = assetRelativePath(AssetKind::Scene, sceneName);
    // The name is checked before the file is opened; a refused name and an unreadable file both
    // come back as an empty hierarchy with one error.
    if (!isSafeAssetName(sceneName)) {
        BuiltHierarchy out;
        out.errors.push_back("scene name \"" + sceneName + "\" is not a valid asset name");
        return out;
    }
    std::string text, why;
    if (!readAssetFile(label, text, why)) {
        BuiltHierarchy out;
        out.errors.push_back(label + ": no such scene (" + why + ")");
        return out;
    }
    return buildScene(label, text, templates);
}

TemplateCache::TemplateCache() = default;
TemplateCache::~TemplateCache() = default;

void TemplateCache::clear() { cache_.clear(); }

// Returns the prototype for a name, or null with the reason in `error`. Failures are cached as
// well, so a broken template is built once and gives the same message to each user. The pointer
// belongs to the cache and becomes invalid after clear() or when the cache is destroyed.
const GameObject* TemplateCache::get(const std::string& name, std::string& error) {
    auto it = cache_.find(name);
    if (it != cache_.end()) {
        error = it->second.error;
        return it->second.root;
    }
    // loading_ holds the names now being built. If A uses B and B uses A, the inner request for A
    // stops here; the error makes B fail and then A, and both failures are cached. This inner
    // result is not stored, as the outer call for A will store its own.
    if (std::find(loading_.begin(), loading_.end(), name) != loading_.end()) {
        error = "template \"" + name + "\" includes itself";
        return nullptr;
    }
    std::string label = assetRelativePath(AssetKind::Template, name);
    std::string text, why;
    Entry e;
    std::error_code ec;
    // The overload with an error code does not throw; a failed lookup counts as no such template.
    if (!isSafeAssetName(name) || !std::filesystem::exists(std::filesystem::path(assetRoot()) / label, ec)) {
        e.error = "no template named \"" + name + "\"";
    } else if (!readAssetFile(label, text, why)) {
        e.error = "template \"" + name + "\": " + why;
    } else {
        // The name must be listed before the build starts, since nested templates call back into
        // this function from there.
        loading_.push_back(name);
        BuiltHierarchy built = buildTemplate(label, text, *this);
        loading_.pop_back();
        if (built.ok() && !built.roots.empty()) {
            // `root` points into `objects`, so both are kept together. Moving the vector moves the
            // owning pointers but not the objects, so the address stays valid. If there were
            // errors, the partial build is dropped and only its text is kept.
            e.root = built.roots.front();
            e.objects = std::move(built.objects);
        } else {
            e.error = "template \"" + name + "\" has errors:\n  " + built.errorText();
        }
    }
    // Stored through a fresh lookup, because nested templates may have added entries to the cache
    // since the search above.
    auto& slot = cache_[name] = std::move(e);
    error = slot.error;
    return slot.root;
}

namespace {
// A static inside a function is created on first use, so checks can be added during static
// initialization in other source files, whatever order these run in.
std::vector<SceneCheck>& sceneChecks() {
    static std::vector<SceneCheck> checks;
    return checks;
}
}  // namespace

void addSceneCheck(SceneCheck check) { sceneChecks().push_back(std::move(check)); }

// Passes the checks a flat list of the objects, children included. The pointers are borrowed from
// `built`, so a check must not keep them.
void runSceneChecks(const std::string& label, const BuiltHierarchy& built, std::vector<std::string>& problems) {
    std::vector<GameObject*> all;
    for (const auto& o : built.objects) all.push_back(o.get());
    for (const auto& check : sceneChecks()) check(label, all, problems);
}

// Builds the listed templates and scenes and returns the problems found; an empty list means there
// were none. One cache serves the whole run, so a template nested in many files is built once for
// them.
std::vector<std::string> checkAllAssets() {
    std::vector<std::string> problems;
    TemplateCache templates;
    for (const auto& name : listAssets(AssetKind::Template)) {
        std::string label = assetRelativePath(AssetKind::Template, name), text, why;
        if (!readAssetFile(label, text, why)) {
            problems.push_back(label + ": " + why);
            continue;
        }
        BuiltHierarchy b = buildTemplate(label, text, templates);
        problems.insert(problems.end(), b.errors.begin(), b.errors.end());
        // The checks run only on a result without errors, so they need not cope with half-built
        // hierarchies.
        if (b.ok()) runSceneChecks(label, b, problems);
    }
    for (const auto& name : listAssets(AssetKind::Scene)) {
        BuiltHierarchy b = loadSceneFile(name, templates);
        problems.insert(problems.end(), b.errors.begin(), b.errors.end());
        if (b.ok()) runSceneChecks(assetRelativePath(AssetKind::Scene, name), b, problems);
    }
    // Nested template errors are repeated by every file that uses them; keep each once.
    std::vector<std::string> unique;
    // The linear search keeps the messages in the order in which they were found.
    for (auto& p : problems) {
        if (std::find(unique.begin(), unique.end(), p) == unique.end()) unique.push_back(p);
    }
    return unique;
}

}  // namespace engine
