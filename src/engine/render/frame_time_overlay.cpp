/*
 * Measures frame, update and draw times and shows their averages in a panel drawn as an overlay.
 * Calls must come in the order beginFrame, beginDraw, endDraw: the first two leave pending times
 * that endDraw adds to the sums. drawOverlay reads the last finished averages from the render
 * system's meter, so the figures hold still between windows.
 */
#include "engine/render/frame_time_overlay.hpp"

#include <cstdio>

#include "engine/core/world.hpp"
#include "engine/render/painter.hpp"
#include "engine/render/render_system.hpp"

namespace engine {
namespace {

// A local static is ready on first use, whatever the order in which static objects are set up.
bool& shownFlag() {
    static bool shown = false;
    return shown;
}

double ms(FrameTimeMeter::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void drawOverlay(World& world, Painter& painter) {
    if (!frameTimeOverlayShown()) return;
    const auto* rs = world.subsystem<RenderSystem>();
    const FrameTimeMeter::Figures f = rs ? rs->meter().shown() : FrameTimeMeter::Figures{};
    char text[96];
    if (f.frames > 0) {
        std::snprintf(text, sizeof text, "frame %.1f ms  update %.2f ms  draw %.2f ms", f.frameMs, f.updateMs, f.drawMs);
    } else {
        std::snprintf(text, sizeof text, "frame -  update -  draw -");
    }
    // Sized by the screen's height, like the interface; at the bottom in the middle, between
    // the movement and action buttons, where no scene keeps its information.
    const Vec2 screen = painter.screenSize();
    TextStyle style;
    // 720 pixels of height give 18-pixel text and a pad of 7.2.
    style.sizePx = screen.y / 40;
    style.color = {1, 1, 1, 1};
    style.wrap = false;
    const Vec2 size = painter.measureText(text, style);
    const float pad = style.sizePx * 0.4f;
    // Three pads from the bottom less the two inside the box leave a gap of one pad under it.
    const RectF box{(screen.x - size.x) * 0.5f - pad, screen.y - size.y - 3 * pad, size.x + 2 * pad, size.y + 2 * pad};
    painter.fillRoundedRect(box, pad, {0, 0, 0, 0.6f});
    painter.drawText(text, {box.x + pad, box.y + pad, size.x, size.y}, style);
}

// Over everything, full-screen adverts included: the cost is the cost.
const bool registered = (registerOverlay(400, &drawOverlay), true);

}  // namespace

void setFrameTimeOverlay(bool shown) { shownFlag() = shown; }
bool frameTimeOverlayShown() { return shownFlag(); }
void toggleFrameTimeOverlay() { shownFlag() = !shownFlag(); }

void FrameTimeMeter::beginFrame() {
    const Clock::time_point now = Clock::now();
    // Runs from the previous frame's start to this one, so it covers the whole of the frame
    // before, waits included.
    if (started_) pendingFrame_ = ms(now - frameStart_);
    frameStart_ = now;
}

void FrameTimeMeter::beginDraw() {
    drawStart_ = Clock::now();
    pendingUpdate_ = ms(drawStart_ - frameStart_);
}

void FrameTimeMeter::endDraw() {
    const Clock::time_point now = Clock::now();
    const double draw = ms(now - drawStart_);
    if (!started_) {
        started_ = true;
        windowStart_ = now;
        return;  // the first frame has no frame-to-frame time yet
    }
    sumFrame_ += pendingFrame_;
    sumUpdate_ += pendingUpdate_;
    sumDraw_ += draw;
    ++count_;
    if (ms(now - windowStart_) >= 500) {
        // count_ was raised just above, so it is at least 1 here.
        shown_ = Figures{sumFrame_ / count_, sumUpdate_ / count_, sumDraw_ / count_, count_};
        sumFrame_ = sumUpdate_ = sumDraw_ = 0;
        count_ = 0;
        windowStart_ = now;
    }
}

}  // namespace engine
