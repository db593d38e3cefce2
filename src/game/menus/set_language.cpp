/*
 * Applies a language choice to the game state, saves it, then leaves for the start menu. Without a
 * game state it stops at once: nothing is stored and no scene loads.
 */
#include "game/menus/set_language.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void SetLanguage::setLanguage() {
    GameManager* gm = findGameManager(*this);
    if (!gm) return;
    gm->Language = Language;
    gm->Save();
    loadSceneIfBuilt(*this, "StartMenu");
}

namespace {
const auto reg = engine::registerComponent<SetLanguage>("SetLanguage")
                     .field<&SetLanguage::Language>("Language")
                     .op<&SetLanguage::setLanguage>("setLanguage");
}

}  // namespace game
