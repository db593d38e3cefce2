/*
 * Reads links from widgets to operations out of scene JSON and calls them when a widget fires.
 * parseBinding checks the form of a link and stores its target and operation name; whether the
 * target has such an operation is decided later, by offersOperation or by the world's
 * callOperation in invokeBindings. The small format, copy and remap functions complete the
 * FieldOps table for bindings.
 */
#include "engine/ui/ui_binding.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace engine {
namespace {
using nlohmann::json;

// Accepts 1 to 200 letters, digits and underscores, with at most one dot that has text on both
// sides: "Save" and "Door.Open" pass, while ".Open", "Door." and "a.b.c" do not.
bool isOperationName(const std::string& s) {
    if (s.empty() || s.size() > 200) return false;
    int dots = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (c == '.') {
            if (++dots > 1 || i == 0 || i + 1 == s.size()) return false;
        } else if (!word) {
            return false;
        }
    }
    return true;
}

void parseBinding(void* v, const json& j, LoadContext& ctx, const std::string& where) {
    auto& b = *static_cast<UiBinding*>(v);
    if (!j.is_object()) {
        return ctx.error(where, std::string("expected a binding {\"target\": \"Path/To/Object\", \"op\": \"Operation\"}, got ") +
                                    j.type_name());
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        // Keys starting with an underscore are let through without an error.
        if (k != "target" && k != "op" && (k.empty() || k[0] != '_')) {
            ctx.error(where + "/" + k, "unknown key \"" + k + "\" of a binding (it has \"target\" and \"op\")");
        }
    }
    auto t = j.find("target");
    if (t == j.end() || !t->is_string()) {
        ctx.error(where + "/target", "a binding needs a \"target\": the path of the object to call");
    } else {
        ctx.objectRef(&b.target, t->get<std::string>(), where + "/target");
    }
    auto o = j.find("op");
    if (o == j.end() || !o->is_string()) {
        ctx.error(where + "/op", "a binding needs an \"op\": the name of the operation to call");
    } else if (!isOperationName(o->get<std::string>())) {
        ctx.error(where + "/op", "\"" + o->get<std::string>() + "\" is not an operation name (Name or Type.Name)");
    } else {
        b.op = o->get<std::string>();
    }
}

std::string formatBinding(const void* v) {
    const auto& b = *static_cast<const UiBinding*>(v);
    // The reference can be empty, which prints as null instead of a path.
    GameObject* go = b.target.get();
    return (go ? go->path() : std::string("null")) + " -> " + b.op;
}

void copyBinding(void* d, const void* s) { *static_cast<UiBinding*>(d) = *static_cast<const UiBinding*>(s); }

// Only the target refers to an object, so the operation name stays as it is.
void remapBinding(void* v, const RemapTable& t) { t.remap(static_cast<UiBinding*>(v)->target); }

std::string sceneOf(const Component& c) {
    return c.hasWorld() ? c.world().activeSceneName() : std::string("(no scene)");
}

}  // namespace

const FieldOps FieldTraits<UiBinding>::ops{"binding", &parseBinding, &formatBinding, &copyBinding, &remapBinding};

bool offersOperation(const GameObject& go, const std::string& op) {
    // For "PlayerController.ButtonJump" the dot is at 16: the type name must equal those 16
    // characters in full, and the operation is looked up from position 17. Without a dot, a match
    // on any component is enough.
    std::size_t dot = op.find('.');
    for (const auto& c : go.components()) {
        if (dot == std::string::npos) {
            if (c->type().operation(op)) return true;
        } else if (c->type().name.size() == dot && op.compare(0, dot, c->type().name) == 0 &&
                   c->type().operation(op.substr(dot + 1))) {
            return true;
        }
    }
    return false;
}

void invokeBindings(const std::vector<UiBinding>& bindings, const Component& owner, const char* field,
                    bool liveTargetsOnly) {
    if (!owner.hasWorld()) return;
    World& world = owner.world();
    // Index loop: a handler may change the list it was called from.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const UiBinding& b = bindings[i];
        GameObject* target = b.target.get();
        if (target && liveTargetsOnly && target->isDestroyed()) continue;
        // A result of 0 means no operation was called, so control goes on to the fault message; a
        // missing target gets there too.
        if (target && world.callOperation(*target, b.op) > 0) continue;
        // The index in the message keeps faults of different bindings in one list apart.
        std::string where = "scene \"" + sceneOf(owner) + "\": object \"" + owner.gameObject().path() + "\", " +
                            owner.type().name + "." + field + "[" + std::to_string(i) + "]: ";
        if (!target) {
            logFaultOnce(where + "the target object of \"" + bindings[i].op + "\" does not exist");
        } else {
            logFaultOnce(where + "no component of \"" + target->path() + "\" has an operation \"" + bindings[i].op + "\"");
        }
    }
}

}  // namespace engine
