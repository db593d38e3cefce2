/*
 * Turns presses and releases into a button's bindings. press and release keep a set of holders,
 * and only the first arrival and the last departure report input and run bindings, while onDisable
 * empties the set in one step. acceptsInput is asked again at release, so a button made
 * non-interactable while held still goes up but does not click.
 */
#include "engine/ui/button.hpp"

#include "engine/core/registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/button_sound.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

static const auto reg = registerComponent<Button>("Button")
                            .field<&Button::interactable>("interactable")
                            .field<&Button::hitPadding>("hitPadding")
                            .field<&Button::pressedTint>("pressedTint")
                            .field<&Button::disabledTint>("disabledTint")
                            .field<&Button::onPointerDown>("onPointerDown")
                            .field<&Button::onPointerUp>("onPointerUp")
                            .field<&Button::onClick>("onClick");

void Button::awake() { UiSystem::ensure(world()); }

void Button::onDisable() {
    if (holders_.empty()) return;
    // Emptied before the bindings run, so a later release by the same finger finds Absent and
    // onPointerUp does not run twice.
    holders_.clear();
    invokeBindings(onPointerUp, *this, "onPointerUp", true);
}

void Button::press(HolderId who, Vec2) {
    if (!acceptsInput()) return;
    if (!holders_.add(who)) return;
    reportInput(*this, InputEvent::Kind::Down);
    invokeBindings(onPointerDown, *this, "onPointerDown");
}

void Button::release(HolderId who, bool click) {
    // With holders A and B, A's release returns Remaining and its click flag is dropped; B's alone
    // decides between Click and Up.
    if (holders_.remove(who) != PressHolders::Removed::Last) return;
    click = click && acceptsInput();
    reportInput(*this, click ? InputEvent::Kind::Click : InputEvent::Kind::Up);
    invokeBindings(onPointerUp, *this, "onPointerUp");
    if (!click) return;
    playClickSound(*this);
    invokeBindings(onClick, *this, "onClick");
}

Color Button::stateTint() const {
    if (!interactable) return disabledTint;
    if (isPressed()) return pressedTint;
    return {1, 1, 1, 1};
}

}  // namespace engine
