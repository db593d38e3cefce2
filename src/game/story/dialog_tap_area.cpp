/*
 * Turns one tap into one of three results, depending on the current page's typewriter: ignored,
 * line completed, or next page.
 */
#include "game/story/dialog_tap_area.hpp"

#include "engine/core/registry.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/story/typewriter_effect.hpp"

namespace game {

void DialogTapArea::Tap() {
    DialogSystem* panel = Panel.get();
    if (!panel) return reportMenuFault(*this, "the reference \"Panel\" is missing");
    engine::GameObject* page = panel->currentPage();
    // A missing page or one without a typewriter leaves `line` null, so the tap goes straight to
    // NextDialog and the panel can still be closed.
    auto* line = page ? page->getComponentInChildren<TypewriterEffect>() : nullptr;
    if (line && !line->hasStarted()) return;  // shown this frame: its line has not begun yet
    if (line && line->isRevealing()) return line->OnFinish();
    panel->NextDialog();
}

namespace {
const auto reg = engine::registerComponent<DialogTapArea>("DialogTapArea")
                     .field<&DialogTapArea::Panel>("Panel")
                     .op<&DialogTapArea::Tap>("Tap");
}

}  // namespace game
