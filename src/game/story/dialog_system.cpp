/*
 * Steps through the pages by switching the old one off and the next one on, with `index` as the
 * only record of the position. Both the last NextDialog and SkipDialog end in close(), which
 * rewinds that position.
 */
#include "game/story/dialog_system.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {

// Without a game state ShowStoryDialog keeps its default 1, so the panel stays open.
void DialogSystem::start() {
    if (GameManager* gm = findGameManager(*this)) ShowStoryDialog = gm->ShowStoryDialog;
    if (ShowStoryDialog == 0) SkipDialog();
}

void DialogSystem::onDestroy() {
    // A panel already hidden must not touch the time scale.
    if (gameObject().activeInHierarchy()) world().setTimeScale(1);
}

engine::GameObject* DialogSystem::currentPage() const {
    if (index < 0 || static_cast<std::size_t>(index) >= Dialog.size()) return nullptr;
    return Dialog[static_cast<std::size_t>(index)].get();
}

void DialogSystem::showPage(std::int32_t page, bool on) {
    // A panel without pages, or one whose page was removed, still closes: only the page is skipped.
    if (page < 0 || static_cast<std::size_t>(page) >= Dialog.size()) {
        return reportMenuFault(*this, "no page " + std::to_string(page) + " in \"Dialog\"");
    }
    engine::GameObject* go = Dialog[static_cast<std::size_t>(page)].get();
    if (!go) return reportMenuFault(*this, "page " + std::to_string(page) + " of \"Dialog\" is missing");
    go->setActive(on);
}

void DialogSystem::NextDialog() {
    showPage(index, false);
    // With 3 pages, index goes 0, 1, 2 and the third call closes; with none, the first call
    // closes.
    if (static_cast<std::size_t>(index) + 1 < Dialog.size()) {
        ++index;
        showPage(index, true);
        return;
    }
    close();
}

void DialogSystem::SkipDialog() {
    showPage(index, false);
    close();
}

void DialogSystem::close() {
    index = 0;
    // The check avoids a second fault report for a panel without pages.
    if (!Dialog.empty()) showPage(0, true);
    world().setTimeScale(1);
    gameObject().setActive(false);
}

namespace {
const auto reg = engine::registerComponent<DialogSystem>("DialogSystem")
                     .field<&DialogSystem::Dialog>("Dialog")
                     .op<&DialogSystem::NextDialog>("NextDialog")
                     .op<&DialogSystem::SkipDialog>("SkipDialog");
}

}  // namespace game
