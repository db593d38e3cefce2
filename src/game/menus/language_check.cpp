/*
 * Takes one decision from the stored language code when its registered operation is called: show
 * the choice panel or load the next scene. Without a GameManager it does neither.
 */
#include "game/menus/language_check.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void LanguageCheck::languageCheck() {
    GameManager* gm = findGameManager(*this);
    if (!gm) return;
    if (gm->Language == 99) {
        if (engine::GameObject* panel = LanguageSettingUI.get()) panel->setActive(true);
        else reportMenuFault(*this, "the reference \"LanguageSettingUI\" is missing");
        // Leaving here keeps "StartMenu" from loading while the code is still 99, even when the
        // panel is missing.
        return;
    }
    loadSceneIfBuilt(*this, "StartMenu");
}

namespace {
const auto reg = engine::registerComponent<LanguageCheck>("LanguageCheck")
                     .field<&LanguageCheck::LanguageSettingUI>("LanguageSettingUI")
                     .op<&LanguageCheck::languageCheck>("languageCheck");
}

}  // namespace game
