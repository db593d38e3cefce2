#pragma once
// What the stage furniture (platforms, traps, switches, doors) and the scripted trigger objects
// share, written once: recognising the player, finding it and its controller, showing and
// hiding referenced objects, and reporting a broken reference as a fault of the scene.
//
// There is no base class. A piece keeps its own fields under its own names and calls these
// steps from its hooks, so what makes a piece different stays in its file:
//
//   void DoorSwitch::onTriggerEnter(engine::Collider2D& other) {
//       if (!StageFurniture::isPlayer(other)) return;
//       StageFurniture::remove(*this, TargetDoorObject, "TargetDoorObject", "onTriggerEnter");
//       StageFurniture::remove(*this, NotTriggeredObject, "NotTriggeredObject", "onTriggerEnter");
//   }
//
// "Shown" and "hidden" are an object's own active flag; an object that was removed (or never
// set) neither is shown nor hidden: it does not exist. Times are the scaled frame time.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/collider2d.hpp"

namespace game {

class PlayerController;

struct StageFurniture {
    static bool isPlayer(const engine::Collider2D& other) { return other.tag() == "Player"; }

    // Reports once, naming the scene, the object and "Type.step".
    static void fault(const engine::Component& who, const char* step, const std::string& what);

    // The object named "Player_root", or an empty reference after reporting the fault once.
    static engine::ObjectRef findPlayer(const engine::Component& who, const char* step);
    // The PlayerController of `player`, or null after reporting once.
    static PlayerController* controllerOf(const engine::Component& who, const engine::ObjectRef& player,
                                          const char* step);
    // Looks "Player_root" up afresh and returns its controller, or null after reporting once.
    static PlayerController* findController(const engine::Component& who, const char* step);

    static bool exists(const engine::ObjectRef& ref) { return ref.get() != nullptr; }
    static bool isShown(const engine::ObjectRef& ref) {
        const engine::GameObject* go = ref.get();
        return go && go->activeSelf();
    }
    static bool isHidden(const engine::ObjectRef& ref) {
        const engine::GameObject* go = ref.get();
        return go && !go->activeSelf();
    }
    // Shows or hides the target; a missing one is reported once, naming `field`.
    static void setShown(const engine::Component& who, const engine::ObjectRef& ref, bool on, const char* field,
                         const char* step);
    // Removes the target at the end of the frame; a missing one is reported once.
    static void remove(const engine::Component& who, const engine::ObjectRef& ref, const char* field,
                       const char* step);
    // Removes the component's own object at the end of the frame.
    static void removeSelf(const engine::Component& who);
};

}  // namespace game
