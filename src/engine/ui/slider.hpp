#pragma once
// A horizontal slider: a finger going down on it or dragging along it sets `value` from the
// finger's position between minValue (left edge) and maxValue (right edge), running
// onValueChanged at every change; handlers read `value`. `fillRect` (an object whose right anchor
// follows the value) and `handleRect` (an object whose anchors sit at the value) show it.
// Code may write value directly; it is clamped and announced at the start of the next frame,
// or at once through setValue.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/pointer_target.hpp"
#include "engine/ui/ui_binding.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {

class Slider : public Component, public UiPart, public PointerTarget {
public:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool interactable = true;
    float hitPadding = 0;  // canvas units that widen the touch area on every side, as on a Button
    ObjectRef fillRect;
    ObjectRef handleRect;
    std::vector<UiBinding> onValueChanged;

    void setValue(float v);
    void setValueWithoutNotify(float v);
    // 0 at minValue, 1 at maxValue.
    float normalizedValue() const;
    // Sets the value as input would (the input recorder hears of it), for input scripts.
    void applyInputValue(float v);
    void syncFromField();

    Kind uiKind() const override { return Kind::Slider; }
    PointerTarget* pointerTarget() override { return this; }
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    bool takesPress() const override { return true; }
    bool takesDrag() const override { return true; }
    bool acceptsInput() const override { return interactable && isActiveAndEnabled(); }
    void press(HolderId who, Vec2 screen) override;
    void pointerMoved(HolderId who, Vec2 screen) override;
    void release(HolderId who, bool click) override;
    void drag(HolderId who, Vec2 screen) override;
    bool isDragging() const override { return owner_ != 0; }

    // Set by the layout: where the slider was drawn (screen pixels).
    void setLayoutRect(const RectF& r) { layoutRect_ = r; }
    const RectF& layoutRect() const { return layoutRect_; }

private:
    float clamped(float v) const;
    void change(float v, bool fromInput);
    void follow(HolderId who, Vec2 screen);
    RectF layoutRect_;
    float announced_ = 0;
    HolderId owner_ = 0;
};

}  // namespace engine
