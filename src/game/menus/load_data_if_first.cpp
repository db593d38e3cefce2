#include "game/menus/load_data_if_first.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void LoadDataIfFirst::awake() {
    // GameManager's own awake, earlier on this object, has already removed a duplicate.
    if (gameObject().isDestroyed()) return;
    GameManager* gm = getComponent<GameManager>();
    if (!gm) return reportMenuFault(*this, "no GameManager on the same object");
    gm->Load();
}

namespace {
const auto reg = engine::registerComponent<LoadDataIfFirst>("LoadDataIfFirst");
}

}  // namespace game
