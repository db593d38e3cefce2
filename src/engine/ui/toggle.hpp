#pragma once
// An on/off switch: a click (release over it) flips isOn and runs onValueChanged, whose handlers
// read the new isOn. Toggles naming the same `group` object are exclusive: one switching on
// switches the others off (their handlers run first). In a group a click does not switch the
// lit toggle off unless allowSwitchOff. `graphic` (a check mark) is drawn only while on.
// Code may write isOn directly; the change is announced at the start of the next frame, or at
// once through setIsOn.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/pointer_target.hpp"
#include "engine/ui/press_holders.hpp"
#include "engine/ui/ui_binding.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {

class Toggle : public Component, public UiPart, public PointerTarget {
public:
    bool isOn = false;
    bool interactable = true;
    float hitPadding = 0;  // canvas units that widen the touch area on every side, as on a Button
    ObjectRef group;
    ObjectRef graphic;
    bool allowSwitchOff = false;
    std::vector<UiBinding> onValueChanged;

    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    // Announces a change written straight into isOn since the last announcement.
    void syncFromField();

    Kind uiKind() const override { return Kind::Toggle; }
    PointerTarget* pointerTarget() override { return this; }
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    bool takesPress() const override { return true; }
    bool followsPointer() const override { return true; }
    bool acceptsInput() const override { return interactable && isActiveAndEnabled(); }
    bool holds(HolderId who) const override { return holders_.contains(who); }
    void press(HolderId who, Vec2 screen) override;
    void release(HolderId who, bool click) override;
    bool isPressed() const { return !holders_.empty(); }

private:
    void announce();
    PressHolders holders_;
    bool announced_ = false;
};

}  // namespace engine
