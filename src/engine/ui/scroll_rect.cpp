/*
 * Turns one finger's horizontal drag into a scroll position from 0 to 1. beginDrag records the
 * owner, the start x and the start position; drag works from those and not from the previous move,
 * so rounding does not build up. endDrag or onDisable finishes, and other holders are ignored
 * meanwhile.
 */
#include "engine/ui/scroll_rect.hpp"

#include <cmath>

#include "engine/core/registry.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

static const auto reg = registerComponent<ScrollRect>("ScrollRect")
                            .field<&ScrollRect::content>("content")
                            .field<&ScrollRect::horizontalNormalizedPosition>("horizontalNormalizedPosition")
                            .field<&ScrollRect::onBeginDrag>("onBeginDrag")
                            .field<&ScrollRect::onEndDrag>("onEndDrag");

void ScrollRect::awake() { UiSystem::ensure(world()); }

void ScrollRect::onDisable() {
    if (!dragging_) return;
    // Cleared before the bindings run, so a later endDrag returns early and onEndDrag runs once.
    dragging_ = false;
    invokeBindings(onEndDrag, *this, "onEndDrag", true);
}

void ScrollRect::beginDrag(HolderId who, Vec2 screen) {
    if (dragging_ || !acceptsInput()) return;
    dragging_ = true;
    owner_ = who;
    startX_ = screen.x;
    startPosition_ = std::isfinite(horizontalNormalizedPosition) ? horizontalNormalizedPosition : 0;
    reportInput(*this, InputEvent::Kind::BeginDrag);
    invokeBindings(onBeginDrag, *this, "onBeginDrag");
}

void ScrollRect::drag(HolderId who, Vec2 screen) {
    if (!dragging_ || who != owner_) return;
    float range = scrollRangePixels();
    // Content that fits has range 0, and dividing by that or by a sliver of a pixel would throw
    // the position from end to end.
    if (!(range > 0.5f)) return;
    // Moving left raises the position: from 0.5 with a range of 400, 100 pixels left gives 0.75.
    float p = clampf(startPosition_ - (screen.x - startX_) / range, 0, 1);
    if (p != horizontalNormalizedPosition) applyInputPosition(p);
}

void ScrollRect::endDrag(HolderId who, Vec2) {
    if (!dragging_ || who != owner_) return;
    dragging_ = false;
    reportInput(*this, InputEvent::Kind::EndDrag);
    invokeBindings(onEndDrag, *this, "onEndDrag");
}

void ScrollRect::applyInputPosition(float p) {
    if (!std::isfinite(p)) return;
    horizontalNormalizedPosition = p;
    reportInput(*this, InputEvent::Kind::Set, p);
}

}  // namespace engine
