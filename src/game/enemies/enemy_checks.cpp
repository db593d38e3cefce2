// What `burstrunner check` finds about things that hurt the player by contact: the player's
// contact rule reads the DamageValue of whatever tagged "Enemy", "EnemyBullet" or "Mirror"
// touches it, so such an object with a trigger collider and no DamageValue is broken content.
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/physics/collider2d.hpp"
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

const bool registered = (engine::addSceneCheck(&checkContactDamage), true);

}  // namespace
}  // namespace game
