/*
 * Builds one line that tells where a menu fault happened and hands it to the engine's log-once
 * call. A component without a world gets a placeholder scene name.
 */
#include "game/menus/menu_fault.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

namespace game {

void reportMenuFault(const engine::Component& where, const std::string& what) {
    std::string scene = where.hasWorld() ? where.world().activeSceneName() : std::string("(no world)");
    engine::logFaultOnce("scene \"" + scene + "\", object \"" + where.gameObject().path() + "\", " +
                         where.type().name + ": " + what);
}

}  // namespace game
