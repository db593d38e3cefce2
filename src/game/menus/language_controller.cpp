/*
 * Copies the game's language code and writes the matching text into the Text on the same object.
 * awake finds the label, then onEnable and start both call chooseText, and the first call that
 * finds a GameManager settles the choice.
 */
#include "game/menus/language_controller.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void LanguageController::awake() {
    ContentText = getComponent<engine::Text>();
    if (!ContentText) reportMenuFault(*this, "no Text on the same object");
}

void LanguageController::onEnable() { chooseText(); }

void LanguageController::start() { chooseText(); }

void LanguageController::chooseText() {
    if (chosen_) return;
    GameManager* gm = findGameManager(*this);
    if (!gm) return;
    // Set only once a GameManager is found, so a failed try in onEnable leaves start another.
    // After that, a language change no longer reaches this label.
    chosen_ = true;
    Language = gm->Language;
    engine::Text* label = ContentText.get();
    if (!label) return;
    if (Language == 0) label->text = Text0;
    else if (Language == 1) label->text = Text1;
}

namespace {
const auto reg = engine::registerComponent<LanguageController>("LanguageController")
                     .field<&LanguageController::Language>("Language")
                     .field<&LanguageController::Text0>("Text0")
                     .field<&LanguageController::Text1>("Text1");
}

}  // namespace game
