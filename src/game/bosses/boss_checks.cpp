// What `burstrunner check` finds about boss arenas: a discovery area must point at an object
// that carries the boss it drives, and a boss placed in a scene needs its health display and
// its muzzle (its template leaves the display to the scene, so templates are not asked).
#include <string>
#include <vector>

#include "engine/core/component_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_loader.hpp"

namespace game {
namespace {

// The length is 11 for "TriggerBoss", 3 for the boss number and 10 for "FindPlayer", as in
// "TriggerBoss008FindPlayer". The three characters in the middle are not tested here.
bool isDiscoveryArea(const std::string& type) {
    return type.size() == 24 && type.rfind("TriggerBoss", 0) == 0 && type.compare(14, 10, "FindPlayer") == 0;
}

// Accepts "Boss001" to "Boss008"; a further boss needs the upper digit raised.
bool isBoss(const std::string& type) {
    return type.size() == 7 && type.rfind("Boss00", 0) == 0 && type[6] >= '1' && type[6] <= '8';
}

// Comparing the ops pointer proves that the field holds an ObjectRef before the cast. A missing
// field and one of another type both give null.
const engine::ObjectRef* objectField(const engine::Component& c, const char* name) {
    const engine::FieldInfo* f = c.type().field(name);
    if (!f || f->ops != &engine::FieldTraits<engine::ObjectRef>::ops) return nullptr;
    return static_cast<const engine::ObjectRef*>(f->get(&c));
}

// The name must belong to a component reference field, as "HPText" does; the base type is enough
// to ask whether it points anywhere.
const engine::ComponentRefBase* componentField(const engine::Component& c, const char* name) {
    const engine::FieldInfo* f = c.type().field(name);
    if (!f) return nullptr;
    return static_cast<const engine::ComponentRefBase*>(f->get(&c));
}

bool carries(const engine::GameObject& go, const std::string& type) {
    for (const auto& c : go.components()) {
        if (c->type().name == type) return true;
    }
    return false;
}

// Adds one line per problem and carries on, so a single run lists them together.
void checkBosses(const std::string& label, const std::vector<engine::GameObject*>& objects,
                 std::vector<std::string>& problems) {
    const bool scene = label.rfind("scenes/", 0) == 0;
    for (const engine::GameObject* go : objects) {
        for (const auto& c : go->components()) {
            const std::string& type = c->type().name;
            const std::string where = label + ": object \"" + go->path() + "\": " + type;
            if (isDiscoveryArea(type)) {
                // Characters 11 to 13 are the number: "TriggerBoss008FindPlayer" gives "008" and
                // so "Boss008", which EnemyObject must carry.
                const std::string boss = "Boss" + type.substr(11, 3);
                const engine::ObjectRef* enemy = objectField(*c, "EnemyObject");
                if (!enemy || !enemy->get()) {
                    problems.push_back(where + ": EnemyObject names no object");
                } else if (!carries(*enemy->get(), boss)) {
                    problems.push_back(where + ": EnemyObject \"" + enemy->get()->path() + "\" has no " + boss);
                }
            }
            // The label's "scenes/" prefix tells a placed boss from a template.
            if (isBoss(type) && scene) {
                const engine::ObjectRef* bar = objectField(*c, "HPBar");
                if (!bar || !bar->get()) problems.push_back(where + ": HPBar names no object");
                const engine::ComponentRefBase* text = componentField(*c, "HPText");
                if (!text || !text->getBase()) problems.push_back(where + ": HPText names no Text");
                const engine::ObjectRef* muzzle = objectField(*c, "Muzzle");
                if (!muzzle || !muzzle->get()) problems.push_back(where + ": Muzzle names no object");
            }
        }
    }
}

// The comma expression calls addSceneCheck during static initialization and yields true, giving
// the call a variable to initialize.
const bool registered = (engine::addSceneCheck(&checkBosses), true);

}  // namespace
}  // namespace game
