#pragma once
// Sizes its canvas from a reference resolution: the canvas keeps the reference width
// (matchWidthOrHeight 0), the reference height (1), or a blend in between, measured on a
// logarithmic scale as players expect from phone layouts. Code may change the match factor at
// run time (a screen relatively wider than the reference follows the height).
#include "engine/core/component.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {

class CanvasScaler : public Component, public UiPart {
public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height

    Kind uiKind() const override { return Kind::CanvasScaler; }

    // Screen pixels per canvas unit on a screen of this size.
    float scaleFactor(Vec2 screen) const;
};

// The same, for any reference and match factor; bad values (zero, negative) fall back to 1.
float canvasScaleFactor(Vec2 screen, Vec2 reference, float match);

}  // namespace engine
