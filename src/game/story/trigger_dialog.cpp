/*
 * Counts down after the player enters a collider, or after a bound call, then shows a panel and
 * stops game time. Both ways in only set isTrigger; update() alone spends Timer and opens the
 * panel. Timer is refilled at that point, so the next entry waits the full time again.
 */
#include "game/story/trigger_dialog.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void TriggerDialog::start() {
    if (GameManager* gm = findGameManager(*this)) ShowStoryDialog = gm->ShowStoryDialog;
    Timer = TriggerTime;
}

void TriggerDialog::onTriggerEnter(engine::Collider2D& other) {
    if (!other.compareTag("Player")) return;
    engine::GameObject* panel = ActiveObject.get();
    if (!panel) return reportMenuFault(*this, "the reference \"ActiveObject\" is missing");
    // The entry counts whatever the setting: the countdown itself obeys it.
    if (!panel->activeInHierarchy()) isTrigger = true;
}

void TriggerDialog::isTriggerTrue() {
    if (ShowStoryDialog == 1) isTrigger = true;
}

void TriggerDialog::update() {
    if (ShowStoryDialog != 1) return;
    // With TriggerTime 1 and frames of 0.25 s, the fourth update brings Timer to 0 and goes on to
    // the panel.
    if (isTrigger) Timer -= world().time().deltaTime;
    if (!isTrigger || Timer > 0) return;
    // Cleared before the panel is looked up, so a missing panel is reported once per countdown and
    // not in every frame.
    isTrigger = false;
    Timer = TriggerTime;
    engine::GameObject* panel = ActiveObject.get();
    if (!panel) return reportMenuFault(*this, "the reference \"ActiveObject\" is missing");
    panel->setActive(true);
    world().setTimeScale(0);
    if (AfterTriggerDestroy) world().destroy(&gameObject());
}

namespace {
const auto reg = engine::registerComponent<TriggerDialog>("TriggerDialog")
                     .field<&TriggerDialog::ActiveObject>("ActiveObject")
                     .field<&TriggerDialog::TriggerTime>("TriggerTime")
                     .field<&TriggerDialog::AfterTriggerDestroy>("AfterTriggerDestroy")
                     .field<&TriggerDialog::ShowStoryDialog>("ShowStoryDialog")
                     .op<&TriggerDialog::isTriggerTrue>("isTriggerTrue");
}

}  // namespace game
