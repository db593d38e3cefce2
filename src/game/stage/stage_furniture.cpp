/*
 * Stateless helpers that the stage pieces call from their hooks. Each resolves a reference or name
 * at the moment of the call, acts on the object if it is there, and otherwise passes through
 * fault(), which puts the component type and step in front of the message. Callers get null or an
 * empty reference back and carry on without the object.
 */
#include "game/stage/stage_furniture.hpp"

#include "engine/core/component_type.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {

// The type name comes from the component itself, so a DropFloor calling with "update" is reported
// as "DropFloor.update".
void StageFurniture::fault(const engine::Component& who, const char* step, const std::string& what) {
    const std::string where = who.type().name + "." + step;
    reportSceneFault(who, where.c_str(), what);
}

engine::ObjectRef StageFurniture::findPlayer(const engine::Component& who, const char* step) {
    engine::GameObject* go = who.world().find("Player_root");
    if (!go) fault(who, step, "no active object named \"Player_root\"");
    return engine::ObjectRef(go);
}

// Meant for a reference kept from findPlayer(): it is resolved again on each call, so a player
// removed since then gives null and a fault, not a stale pointer.
PlayerController* StageFurniture::controllerOf(const engine::Component& who, const engine::ObjectRef& player,
                                               const char* step) {
    engine::GameObject* go = player.get();
    if (!go) {
        fault(who, step, "the player object \"Player_root\" does not exist");
        return nullptr;
    }
    auto* pc = go->getComponent<PlayerController>();
    if (!pc) fault(who, step, "\"" + go->path() + "\" has no PlayerController");
    return pc;
}

PlayerController* StageFurniture::findController(const engine::Component& who, const char* step) {
    engine::GameObject* go = who.world().find("Player_root");
    if (!go) {
        fault(who, step, "no active object named \"Player_root\"");
        return nullptr;
    }
    // The raw pointer converts to a temporary ObjectRef here, which lets both lookups share the
    // test for a missing controller.
    return controllerOf(who, go, step);
}

void StageFurniture::setShown(const engine::Component& who, const engine::ObjectRef& ref, bool on,
                              const char* field, const char* step) {
    if (engine::GameObject* go = ref.get()) {
        go->setActive(on);
        return;
    }
    fault(who, step, std::string("the reference \"") + field + "\" is missing");
}

// A target already removed is as much a fault as one never set, since both resolve to null. A
// caller that can run twice has to test exists() first, as DoorSwitch does.
void StageFurniture::remove(const engine::Component& who, const engine::ObjectRef& ref, const char* field,
                            const char* step) {
    if (engine::GameObject* go = ref.get()) {
        who.world().destroy(go);
        return;
    }
    fault(who, step, std::string("the reference \"") + field + "\" is missing");
}

void StageFurniture::removeSelf(const engine::Component& who) { who.world().destroy(&who.gameObject()); }

}  // namespace game
