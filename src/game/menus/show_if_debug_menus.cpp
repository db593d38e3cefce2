/*
 * Switches its own object off on creation when debug menus are disabled; it never switches the
 * object on.
 */
#include "game/menus/show_if_debug_menus.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "engine/platform/debug_menus.hpp"

namespace game {

void ShowIfDebugMenus::awake() {
    if (!engine::debugMenusEnabled()) gameObject().setActive(false);
}

namespace {
const auto reg = engine::registerComponent<ShowIfDebugMenus>("ShowIfDebugMenus");
}

}  // namespace game
