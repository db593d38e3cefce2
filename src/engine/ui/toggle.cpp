/*
 * Flips a switch on a completed click and tells its handlers, comparing isOn with announced_, the
 * value last announced, to find changes. setIsOn, syncFromField and a click through release lead
 * to announce; onEnable and setIsOnWithoutNotify align the two values silently.
 */
#include "engine/ui/toggle.hpp"

#include "engine/core/registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/button_sound.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

static const auto reg = registerComponent<Toggle>("Toggle")
                            .field<&Toggle::isOn>("isOn")
                            .field<&Toggle::interactable>("interactable")
                            .field<&Toggle::hitPadding>("hitPadding")
                            .field<&Toggle::group>("group")
                            .field<&Toggle::graphic>("graphic")
                            .field<&Toggle::allowSwitchOff>("allowSwitchOff")
                            .field<&Toggle::onValueChanged>("onValueChanged");

void Toggle::awake() { UiSystem::ensure(world()); }

void Toggle::onEnable() {
    announced_ = isOn;
    UiSystem::ensure(world()).addToggle(*this);
}

void Toggle::onDisable() {
    holders_.clear();
    if (auto* ui = world().subsystem<UiSystem>()) ui->removeToggle(*this);
}

void Toggle::setIsOn(bool on) {
    isOn = on;
    if (announced_ != isOn) announce();
}

void Toggle::setIsOnWithoutNotify(bool on) {
    isOn = on;
    announced_ = on;
}

void Toggle::syncFromField() {
    if (announced_ != isOn) announce();
}

void Toggle::announce() {
    // Recorded before the handlers run, so a handler that sets the same value again does not
    // announce it twice.
    announced_ = isOn;
    if (isOn && group && hasWorld()) {
        if (auto* ui = world().subsystem<UiSystem>()) ui->switchOffGroup(*this);
    }
    invokeBindings(onValueChanged, *this, "onValueChanged");
}

void Toggle::press(HolderId who, Vec2) {
    if (!acceptsInput()) return;
    holders_.add(who);
}

void Toggle::release(HolderId who, bool click) {
    // With several fingers down, only the last one to lift can click.
    if (holders_.remove(who) != PressHolders::Removed::Last) return;
    if (!click || !acceptsInput()) return;
    reportInput(*this, InputEvent::Kind::Click);
    playClickSound(*this);
    // A click on the lit toggle of a group is still reported as input and plays its sound, but
    // changes nothing.
    if (isOn && group && !allowSwitchOff) return;
    setIsOn(!isOn);
}

}  // namespace engine
