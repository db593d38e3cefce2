#pragma once
// An on-screen button. Pointer down runs onPointerDown, release runs onPointerUp and, when the
// finger lifts over the button, onClick. Several fingers and keys may hold it; it goes down with
// the first and up with the last. A finger sliding onto it presses it, sliding off releases it.
// hitPadding (canvas units) widens the touch area beyond the picture on every side.
// Hidden, switched off or removed while held, it is released at once (up, no click), so a move
// button hidden by a pause does not leave the player running; targets removed with it are skipped.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/pointer_target.hpp"
#include "engine/ui/press_holders.hpp"
#include "engine/ui/ui_binding.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {

class Button : public Component, public UiPart, public PointerTarget {
public:
    bool interactable = true;
    float hitPadding = 0;
    // Multiplied into the colour of the button's own image and text while held or not interactable.
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    std::vector<UiBinding> onPointerDown;
    std::vector<UiBinding> onPointerUp;
    std::vector<UiBinding> onClick;

    Kind uiKind() const override { return Kind::Button; }
    PointerTarget* pointerTarget() override { return this; }
    void awake() override;
    void onDisable() override;

    bool takesPress() const override { return true; }
    bool followsPointer() const override { return true; }
    bool acceptsInput() const override { return interactable && isActiveAndEnabled(); }
    bool holds(HolderId who) const override { return holders_.contains(who); }
    void press(HolderId who, Vec2 screen) override;
    void release(HolderId who, bool click) override;

    bool isPressed() const { return !holders_.empty(); }
    Color stateTint() const;

private:
    PressHolders holders_;
};

}  // namespace engine
