#pragma once
// Every interface component says what it is, so a layout pass over a canvas can sort an
// object's components with one cast each instead of one look-up per kind.
namespace engine {

class PointerTarget;

class UiPart {
public:
    enum class Kind { RectTransform, Canvas, CanvasScaler, RectMask, Image, Text, Button, Toggle, Slider, ScrollRect };
    virtual ~UiPart() = default;
    virtual Kind uiKind() const = 0;
    // Widgets that pointers, keys and scripts talk to.
    virtual PointerTarget* pointerTarget() { return nullptr; }
};

}  // namespace engine
