/*
 * Maps a finger's x to a value between minValue and maxValue and announces changes. press,
 * pointerMoved and drag go through follow, which ignores holders other than the latest to press.
 * follow and the setters that notify end in change, which runs onValueChanged only when the value
 * differs from announced_.
 */
#include "engine/ui/slider.hpp"

#include <cmath>

#include "engine/core/registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

static const auto reg = registerComponent<Slider>("Slider")
                            .field<&Slider::value>("value")
                            .field<&Slider::minValue>("minValue")
                            .field<&Slider::maxValue>("maxValue")
                            .field<&Slider::interactable>("interactable")
                            .field<&Slider::hitPadding>("hitPadding")
                            .field<&Slider::fillRect>("fillRect")
                            .field<&Slider::handleRect>("handleRect")
                            .field<&Slider::onValueChanged>("onValueChanged");

void Slider::awake() { UiSystem::ensure(world()); }

void Slider::onEnable() {
    value = clamped(value);
    // The starting value counts as announced, so enabling the slider does not run onValueChanged.
    announced_ = value;
    UiSystem::ensure(world()).addSlider(*this);
}

void Slider::onDisable() {
    // 0 means no owner; ids built in the holder namespace have non-zero upper bits and cannot
    // equal it.
    owner_ = 0;
    if (auto* ui = world().subsystem<UiSystem>()) ui->removeSlider(*this);
}

float Slider::clamped(float v) const {
    // The limits may be given in reverse, so they are sorted before clamping.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    return clampf(v, lo, hi);
}

float Slider::normalizedValue() const {
    float range = maxValue - minValue;
    // Equal limits would divide by zero. Reversed ones work: limits 10 to 0 with value 7.5 give
    // -2.5 / -10 = 0.25.
    if (!(std::fabs(range) > 1e-12f) || !std::isfinite(range)) return 0;
    return clampf((clamped(value) - minValue) / range, 0, 1);
}

void Slider::change(float v, bool fromInput) {
    value = clamped(v);
    // Compared with announced_ and not the old value, because syncFromField passes in a field that
    // has already been changed.
    if (value == announced_) return;
    // Set before the bindings run, so a handler that sets the same value again stops at the test
    // above and does not recurse.
    announced_ = value;
    if (fromInput) reportInput(*this, InputEvent::Kind::Set, value);
    invokeBindings(onValueChanged, *this, "onValueChanged");
}

void Slider::setValue(float v) { change(v, false); }

void Slider::setValueWithoutNotify(float v) {
    value = clamped(v);
    announced_ = value;
}

void Slider::applyInputValue(float v) {
    if (acceptsInput()) change(v, true);
}

void Slider::syncFromField() { change(value, false); }

void Slider::follow(HolderId who, Vec2 screen) {
    if (who != owner_ || !acceptsInput()) return;
    // With x 200 and width 400, a finger at 300 gives 0.25, or 2.5 on limits 0 to 10. Without a
    // width the slider goes to minValue.
    float t = layoutRect_.w > 0 ? (screen.x - layoutRect_.x) / layoutRect_.w : 0;
    change(lerpf(minValue, maxValue, clampf(t, 0, 1)), true);
}

void Slider::press(HolderId who, Vec2 screen) {
    if (!acceptsInput()) return;
    owner_ = who;
    follow(who, screen);
}

void Slider::pointerMoved(HolderId who, Vec2 screen) { follow(who, screen); }
void Slider::drag(HolderId who, Vec2 screen) { follow(who, screen); }

void Slider::release(HolderId who, bool) {
    if (who == owner_) owner_ = 0;
}

}  // namespace engine
