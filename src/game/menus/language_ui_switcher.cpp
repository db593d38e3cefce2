/*
 * Compares its own Language with the game's and switches the object off on a mismatch, in onEnable
 * or in start, whichever first finds a GameManager.
 */
#include "game/menus/language_ui_switcher.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void LanguageUISwitcher::onEnable() { decide(); }

void LanguageUISwitcher::start() { decide(); }

void LanguageUISwitcher::decide() {
    if (decided_) return;
    GameManager* gm = findGameManager(*this);
    if (!gm) return;
    // Once set, the decision is final: if other code enables the object again later, it stays
    // visible.
    decided_ = true;
    if (Language != gm->Language) gameObject().setActive(false);
}

namespace {
const auto reg = engine::registerComponent<LanguageUISwitcher>("LanguageUISwitcher")
                     .field<&LanguageUISwitcher::Language>("Language");
}

}  // namespace game
