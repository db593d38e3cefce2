/*
 * Builds one line from scene, object path, step and fault, and logs it once. A component without a
 * world gets an empty scene name.
 */
#include "game/player/scene_fault.hpp"

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace game {

void reportSceneFault(const engine::Component& who, const char* step, const std::string& what) {
    std::string scene = who.hasWorld() ? who.world().activeSceneName() : std::string();
    engine::logFaultOnce("scene \"" + scene + "\", object \"" + who.gameObject().path() + "\", " + step + ": " +
                         what);
}

}  // namespace game
