/*
 * Renders one frame of a world into a temporary offscreen target and returns the pixels as a Frame
 * that outlives it.
 */
#pragma once
// Drawing a test world offscreen with the software renderer and reading pixels back.
#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/render/offscreen.hpp"

namespace render_test {

struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint32_t> px;  // 0xAARRGGBB
    // Rows are stored one after another from the top, and neither coordinate is range checked.
    std::uint32_t at(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }
    static int red(std::uint32_t c) { return (c >> 16) & 0xFF; }
    static int green(std::uint32_t c) { return (c >> 8) & 0xFF; }
    static int blue(std::uint32_t c) { return c & 0xFF; }
    // The weights add up to 10, so white stays 255; pure blue gives 25.
    static int luma(std::uint32_t c) { return (red(c) * 3 + green(c) * 6 + blue(c)) / 10; }
};

inline Frame draw(engine::World& world, int w = 320, int h = 180) {
    engine::OffscreenTarget target(w, h);
    Frame f;
    // An unusable target yields width 0 and no pixels, so callers test for that before calling
    // at().
    if (!target.ok()) return f;
    target.renderer().drawFrame(world);
    f.width = w;
    f.height = h;
    target.readPixels(f.px);
    return f;
}

}  // namespace render_test
