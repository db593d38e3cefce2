#pragma once
// Rectangle layout of an interface object inside its parent's rectangle (or the canvas), in
// canvas units (reference pixels), y up:
//  - anchorMin / anchorMax: corners of the anchor box as fractions of the parent's rectangle;
//  - pivot: the point of this rectangle (fractions of its size) that the position places;
//  - anchoredPosition: the pivot's offset from the anchor box's point at the pivot fractions;
//  - sizeDelta: the size beyond the anchor box (the plain size when both anchors coincide).
// The object's transform adds to this: its local position (x, y) moves the pivot further, in
// the parent's units, and its local scale scales the rectangle and its children about the
// pivot, so code may slide a bar by moving its transform. Rotation is not drawn.
// An interface object without a RectTransform fills its parent.
#include "engine/core/component.hpp"
#include "engine/render/painter.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {

class RectTransform : public Component, public UiPart {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    Kind uiKind() const override { return Kind::RectTransform; }

    // Where the last layout put it on the screen (pixels, y down); empty before the first layout.
    const RectF& screenRect() const { return screenRect_; }
    void setScreenRect(const RectF& r) { screenRect_ = r; }

private:
    RectF screenRect_;
};

}  // namespace engine
