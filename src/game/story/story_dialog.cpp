/*
 * Builds the panel's pages from the story book of the chosen language. The book supplies text,
 * name and portrait, the template supplies the widgets, and the resulting objects replace the
 * panel's page list.
 */
#include "game/story/story_dialog.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/state/game_manager.hpp"
#include "game/story/story_text.hpp"

namespace game {
namespace {

// Looks at direct children only and returns the first match, or null.
engine::GameObject* childNamed(engine::GameObject& parent, const std::string& name) {
    for (engine::GameObject* c : parent.transform().children()) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

// Null when either the child or its component is absent, so a template may leave out a part.
template <class T>
T* partOf(engine::GameObject& page, const std::string& name) {
    engine::GameObject* go = childNamed(page, name);
    return go ? go->getComponent<T>() : nullptr;
}

}  // namespace

void StoryDialog::start() {
    if (built_) return;
    // Set before the checks, so a failed build is not tried again and its fault is not reported
    // twice.
    built_ = true;
    DialogSystem* panel = Panel.get();
    engine::GameObject* pages = Pages.get();
    if (!panel) return reportMenuFault(*this, "the reference \"Panel\" is missing");
    if (!pages) return reportMenuFault(*this, "the reference \"Pages\" is missing");
    GameManager* gm = findGameManager(*this);
    // Without a game state the language is 0, English.
    const StoryBook& book = storyBook(gm ? gm->Language : 0);
    const StoryDialogText* dialog = book.find(Story);
    if (!dialog) return reportMenuFault(*this, "no dialog \"" + Story + "\" in " + book.file);
    // Cleared only once the dialog is found; until then the panel keeps the pages it had.
    panel->Dialog.clear();
    for (std::size_t i = 0; i < dialog->pages.size(); ++i) {
        const StoryPage& p = dialog->pages[i];
        engine::GameObject* page = world().instantiate(PageTemplate, engine::Vec3{}, engine::Quat{}, pages);
        if (!page) return reportMenuFault(*this, "the template \"" + PageTemplate.name + "\" cannot be made");
        page->setName("Page" + std::to_string(i));
        // Matches the panel's starting index of 0.
        page->setActive(i == 0);
        if (auto* portrait = partOf<engine::Image>(*page, "Portrait")) portrait->sprite = p.portrait;
        if (auto* name = partOf<engine::Text>(*page, "Name")) name->text = p.name;
        if (auto* line = partOf<engine::Text>(*page, "Line")) line->text = p.text;
        panel->Dialog.emplace_back(page);
    }
}

namespace {
const auto reg = engine::registerComponent<StoryDialog>("StoryDialog")
                     .field<&StoryDialog::Story>("Story")
                     .field<&StoryDialog::Panel>("Panel")
                     .field<&StoryDialog::Pages>("Pages")
                     .field<&StoryDialog::PageTemplate>("PageTemplate");
}

}  // namespace game
