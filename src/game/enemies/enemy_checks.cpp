// What `burstrunner check` finds about enemies and what hurts the player by contact:
// - the player's contact rule reads the DamageValue of whatever tagged "Enemy", "EnemyBullet" or
//   "Mirror" touches it, so such an object with a trigger collider and no DamageValue is broken;
// - a route flier (Enemy006) needs both ends of its route, the lower left StartPoint and the
//   upper right EndPoint, and neither may be the flier itself or a child of it (a point that
//   moves with the flier is never reached);
// - the points a walker tests through must move (and mirror) with it: the patroller's WallCheck
//   (Enemy005) and the hoppers' groundCheck (Enemy008, SummonEnemy008); a hopper also needs its
//   EnemyAnimator and a dynamic body, since its leap is a velocity that gravity brings down;
// - the self-destructing chaser (Enemy012) needs the Bullet its explosion leaves.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/enemy005.hpp"
#include "game/enemies/enemy006.hpp"
#include "game/enemies/enemy008.hpp"
#include "game/enemies/enemy012.hpp"
#include "game/enemies/summon_enemy008.hpp"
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

// A test point given by `field` must be the walker or below it, so that it moves and mirrors with it.
void checkOwnPoint(const std::string& where, const char* field, const engine::ObjectRef& point,
                   const engine::GameObject& walker, std::vector<std::string>& problems) {
    const engine::GameObject* p = point.get();
    if (!p) {
        problems.push_back(where + "." + field + " names no object");
    } else if (!movesWith(*p, walker)) {
        problems.push_back(where + "." + field + " is \"" + p->path() +
                           "\", which does not move with the enemy: make it a child of \"" + walker.path() + "\"");
    }
}

template <class Hopper>
void checkHopper(const std::string& label, const engine::GameObject& go, const char* kind,
                 std::vector<std::string>& problems) {
    for (const Hopper* e : go.getComponents<Hopper>()) {
        const std::string where = label + ": object \"" + go.path() + "\": " + kind;
        checkOwnPoint(where, "groundCheck", e->groundCheck, go, problems);
        if (!e->EnemyAnimator.get()) problems.push_back(where + ".EnemyAnimator names no Animator");
        const auto* rb = go.getComponent<engine::Rigidbody2D>();
        if (!rb || !rb->isDynamic()) {
            problems.push_back(where + ": the object needs a dynamic Rigidbody2D: its leap is a velocity");
        }
    }
}

void checkWalkers(const std::string& label, const std::vector<engine::GameObject*>& objects,
                  std::vector<std::string>& problems) {
    for (const engine::GameObject* go : objects) {
        for (const Enemy005* e : go->getComponents<Enemy005>()) {
            checkOwnPoint(label + ": object \"" + go->path() + "\": Enemy005", "WallCheck", e->WallCheck, *go,
                          problems);
        }
        checkHopper<Enemy008>(label, *go, "Enemy008", problems);
        checkHopper<SummonEnemy008>(label, *go, "SummonEnemy008", problems);
        for (const Enemy012* e : go->getComponents<Enemy012>()) {
            if (e->Bullet.empty()) {
                problems.push_back(label + ": object \"" + go->path() +
                                   "\": Enemy012.Bullet names no template: its explosion would hurt nobody");
            }
        }
    }
}

const bool registered = (engine::addSceneCheck(&checkContactDamage), engine::addSceneCheck(&checkRouteFliers),
                         engine::addSceneCheck(&checkWalkers), true);

}  // namespace
}  // namespace game
