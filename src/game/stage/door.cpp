/*
 * Two parts share the name rule of a door. In play, a player entering the trigger has the target
 * name tested and then loaded; ahead of play, a scene check walks the objects of a scene and lists
 * doors whose target is not a known scene name.
 */
#include "game/stage/door.hpp"

#include <vector>

#include "engine/core/registry.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/world.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void Door::onTriggerEnter(engine::Collider2D& other) {
    if (!StageFurniture::isPlayer(other)) return;
    // Only a name the game knows and has built is loaded: a door never reads a path.
    if (!isKnownSceneName(goToTheScene) || !engine::World::sceneExists(goToTheScene)) {
        return StageFurniture::fault(*this, "onTriggerEnter",
                                     "no scene named \"" + goToTheScene + "\" to go to; the door stays shut");
    }
    world().loadScene(goToTheScene);
}

namespace {

// Goes through every Door on an object, so two doors on one object can give two problems, each
// with its own target.
void checkDoorTargets(const std::string& label, const std::vector<engine::GameObject*>& objects,
                      std::vector<std::string>& problems) {
    for (const engine::GameObject* go : objects) {
        for (const Door* door : go->getComponents<Door>()) {
            if (isKnownSceneName(door->goToTheScene)) continue;
            problems.push_back(label + ": object \"" + go->path() + "\": Door.goToTheScene \"" + door->goToTheScene +
                               "\" is not a scene of the game");
        }
    }
}

// The comma expression registers the check during static initialisation and yields true, which
// gives the constant a value to hold.
const bool registered = (engine::addSceneCheck(&checkDoorTargets), true);

}  // namespace

static const auto reg = engine::registerComponent<Door>("Door").field<&Door::goToTheScene>("goToTheScene");

}  // namespace game
