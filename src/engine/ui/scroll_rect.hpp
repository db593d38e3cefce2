#pragma once
// A horizontal scroll view: `content` (a descendant wider than this object's rectangle) is laid
// out so that its left edge is at the view's left edge at position 0 and its right edge at the
// view's right edge at position 1. A drag moves the content with the finger (no inertia, kept
// within 0..1) and runs onBeginDrag and onEndDrag; code may set the position at any time.
#include <vector>

#include "engine/core/component.hpp"
#include "engine/ui/pointer_target.hpp"
#include "engine/ui/ui_binding.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {

class ScrollRect : public Component, public UiPart, public PointerTarget {
public:
    ObjectRef content;
    float horizontalNormalizedPosition = 0;
    std::vector<UiBinding> onBeginDrag;
    std::vector<UiBinding> onEndDrag;

    Kind uiKind() const override { return Kind::ScrollRect; }
    PointerTarget* pointerTarget() override { return this; }
    void awake() override;
    void onDisable() override;

    bool takesDrag() const override { return true; }
    bool acceptsInput() const override { return isActiveAndEnabled(); }
    void beginDrag(HolderId who, Vec2 screen) override;
    void drag(HolderId who, Vec2 screen) override;
    void endDrag(HolderId who, Vec2 screen) override;
    bool isDragging() const override { return dragging_; }
    // Sets the position as a drag would (the input recorder hears of it), for input scripts.
    void applyInputPosition(float p);

    // Set by the layout: the widths (screen pixels) of the view and of its content.
    void setLayoutWidths(float view, float contentWidth) {
        viewWidth_ = view;
        contentWidth_ = contentWidth;
    }
    float scrollRangePixels() const { return contentWidth_ > viewWidth_ ? contentWidth_ - viewWidth_ : 0; }

private:
    bool dragging_ = false;
    HolderId owner_ = 0;
    float startX_ = 0;
    float startPosition_ = 0;
    float viewWidth_ = 0;
    float contentWidth_ = 0;
};

}  // namespace engine
