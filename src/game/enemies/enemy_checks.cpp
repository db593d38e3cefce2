// What `burstrunner check` finds about enemies and what hurts the player by contact:
// - the player's contact rule reads the DamageValue of whatever tagged "Enemy", "EnemyBullet" or
//   "Mirror" touches it, so such an object with a trigger collider and no DamageValue is broken;
// - a route flier (Enemy006) needs both ends of its route, the lower left StartPoint and the
//   upper right EndPoint, and neither may be the flier itself or a child of it (a point that
//   moves with the flier is never reached).
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/enemies/enemy006.hpp"
#include "game/player/damage_value.hpp"

namespace game {
namespace {

bool hurtsByContact(const engine::GameObject& go) {
    const std::string& tag = go.tag();
    return tag == "Enemy" || tag == "EnemyBullet" || tag == "Mirror";
}

bool hasTrigger(const engine::GameObject& go) {
    for (const engine::Collider2D* c : go.getComponents<engine::Collider2D>()) {
        if (c->isTrigger) return true;
    }
    return false;
}

void checkContactDamage(const std::string& label, const std::vector<engine::GameObject*>& objects,
                        std::vector<std::string>& problems) {
    for (const engine::GameObject* go : objects) {
        if (!hurtsByContact(*go) || !hasTrigger(*go) || go->getComponent<DamageValue>()) continue;
        problems.push_back(label + ": object \"" + go->path() + "\" is tagged \"" + go->tag() +
                           "\" and has a trigger collider but no DamageValue: touching it cannot hurt the player");
    }
}

bool movesWith(const engine::GameObject& point, const engine::GameObject& flier) {
    for (const engine::GameObject* p = &point; p; p = p->parent()) {
        if (p == &flier) return true;
    }
    return false;
}

void checkRouteFliers(const std::string& label, const std::vector<engine::GameObject*>& objects,
                      std::vector<std::string>& problems) {
    for (const engine::GameObject* go : objects) {
        for (const Enemy006* e : go->getComponents<Enemy006>()) {
            const std::string where = label + ": object \"" + go->path() + "\": Enemy006";
            const engine::GameObject* start = e->StartPoint.get();
            const engine::GameObject* end = e->EndPoint.get();
            for (auto [field, point] : {std::pair{"StartPoint", start}, std::pair{"EndPoint", end}}) {
                if (!point) {
                    problems.push_back(where + "." + field +
                                       " names no object: the route flier needs both ends of its route");
                } else if (movesWith(*point, *go)) {
                    problems.push_back(where + "." + field + " is \"" + point->path() +
                                       "\", which moves with the flier: the end of a route must stay put");
                }
            }
            if (!start || !end) continue;
            const engine::Vec3 a = start->transform().position();
            const engine::Vec3 b = end->transform().position();
            const bool across = e->MovingType == 0 || e->MovingType == 1;
            const bool upDown = e->MovingType == 0 || e->MovingType == 2;
            if ((across && a.x > b.x) || (upDown && a.y > b.y)) {
                problems.push_back(where + ": StartPoint must be the lower left end and EndPoint the upper right one");
            }
        }
    }
}

const bool registered = (engine::addSceneCheck(&checkContactDamage), engine::addSceneCheck(&checkRouteFliers), true);

}  // namespace
}  // namespace game
