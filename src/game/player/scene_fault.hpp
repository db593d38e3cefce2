#pragma once
// Reporting a missing or broken reference: "a fault of the scene". Logged once per distinct
// text, naming the scene, the object path and the component step that needed it.
#include <string>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

// `step` names the component and step, e.g. "PlayerController.Pause".
void reportSceneFault(const engine::Component& who, const char* step, const std::string& what);


}  // namespace game
