/*
 * Keeps a toggle and the story-dialog value of the game state in step. Start copies the value to
 * the toggle; from then on ChangeSetting copies the toggle back.
 */
#include "game/menus/show_story_dialog_setting.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void ShowStoryDialogSetting::start() {
    ToggleObject = getComponent<engine::Toggle>();
    if (!ToggleObject) reportMenuFault(*this, "no Toggle on the same object");
    GameManager* gm = findGameManager(*this);
    GameManagerObject = gm ? &gm->gameObject() : nullptr;
    // Setting up is no change of the setting: the handler is not run for it.
    if (gm && ToggleObject) ToggleObject->setIsOnWithoutNotify(gm->ShowStoryDialog == 1);
}

void ShowStoryDialogSetting::ChangeSetting() {
    engine::GameObject* go = GameManagerObject.get();
    // The lookup is repeated only when the object remembered at start is gone or was never found.
    GameManager* gm = go ? go->getComponent<GameManager>() : findGameManager(*this);
    if (!gm) return;
    if (!ToggleObject) ToggleObject = getComponent<engine::Toggle>();
    if (!ToggleObject) return reportMenuFault(*this, "no Toggle on the same object");
    // Changes the value in memory only; nothing is saved here.
    gm->ShowStoryDialog = ToggleObject->isOn ? 1 : 0;
}

namespace {
const auto reg = engine::registerComponent<ShowStoryDialogSetting>("ShowStoryDialogSetting")
                     .op<&ShowStoryDialogSetting::ChangeSetting>("ChangeSetting");
}

}  // namespace game
