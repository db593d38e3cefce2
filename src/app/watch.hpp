#pragma once
// Reads fields of named objects through the registry for --watch: "NAME.Component.field".
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// "Player_root.PlayerController.HP=100 Main Camera.CameraController.shake=missing"
std::string watchLine(const engine::World& world, const std::vector<std::string>& items);
// One value: the formatted field, or "missing" when the object, component or field is not there.
std::string watchValue(const engine::World& world, const std::string& item);

}  // namespace app
