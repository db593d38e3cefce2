#include <gtest/gtest.h>

#include "engine/render/world_draw_list.hpp"
#include "render_support.hpp"
#include "support/fixture.hpp"

using render_test::Frame;

namespace {
const char* kCamera = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 90, "backgroundColor": "#000000"}]},
  {"name": "Blue", "scale": [2, 2, 1], "components": [{"type": "SpriteRenderer", "sprite": "Square", "color": "#0000ff", "sortingLayer": "Enemies"}]}]})";

// Registered drawers and overlays live for the whole program; each acts only on its own world.
engine::World* g_drawWorld = nullptr;
engine::World* g_overlayWorld = nullptr;
const auto drawerOnce = [] {
    engine::registerWorldDrawer([](engine::World& w, engine::WorldDrawList& list) {
        if (&w != g_drawWorld) return;
        // A red tile behind the blue square's layer and one in front of it, and one far off screen.
        list.addSprite("Square", 0, {-1, 0}, {2, 2}, {1, 0, 0, 1}, "Default", 0);
        list.addSprite("Square", 0, {1, 0}, {2, 2}, {0, 1, 0, 1}, "Foreground", 0);
        list.addSprite("Square", 0, {500, 0}, {2, 2}, {1, 1, 1, 1}, "Foreground", 0);
    });
    engine::registerOverlay(100, [](engine::World& w, engine::Painter& p) {
        if (&w != g_overlayWorld) return;
        p.fillRoundedRect({10, 10, 60, 40}, 12, {1, 1, 0, 1});
        engine::TextStyle style;
        style.sizePx = 18;
        p.drawText("暫停 Pause", {0, 120, 320, 40}, style);
    });
    return 0;
}();
}  // namespace

TEST(RenderDrawers, WorldDrawerSpritesAreSortedWithSpriteRenderersAndCulled) {
    testing_support::TestWorld w;
    w.load(kCamera);
    g_drawWorld = &w;
    engine::OffscreenTarget target(320, 180);
    ASSERT_TRUE(target.ok());
    target.renderer().drawFrame(w);
    g_drawWorld = nullptr;
    std::vector<std::uint32_t> px;
    ASSERT_TRUE(target.readPixels(px));
    auto at = [&](float wx, float wy) {
        engine::Vec2 s = target.renderer().view().worldToScreen({wx, wy, 0});
        return px[static_cast<std::size_t>(s.y) * 320 + static_cast<std::size_t>(s.x)] & 0xFFFFFF;
    };
    EXPECT_EQ(at(-1.5f, 0.5f), 0xFF0000u);  // the red tile where nothing covers it
    EXPECT_EQ(at(-0.5f, 0.5f), 0x0000FFu);  // the blue square (Enemies) above the red tile (Default)
    EXPECT_EQ(at(0.5f, 0.5f), 0x00FF00u);   // the green tile (Foreground) above the blue square
    EXPECT_EQ(target.renderer().stats().culled, 1);
}

TEST(RenderDrawers, OverlaysDrawInScreenPixelsAfterTheWorld) {
    testing_support::TestWorld w;
    w.load(kCamera);
    g_overlayWorld = &w;
    Frame f = render_test::draw(w, 320, 180);
    g_overlayWorld = nullptr;
    ASSERT_FALSE(f.px.empty());
    EXPECT_EQ(f.at(40, 30) & 0xFFFFFF, 0xFFFF00u);  // inside the rounded rectangle
    EXPECT_EQ(f.at(11, 11) & 0xFFFFFF, 0u);         // its rounded corner leaves the background
    int text = 0;
    for (int y = 120; y < 160; ++y) {
        for (int x = 0; x < 320; ++x) text += Frame::luma(f.at(x, y)) > 200;
    }
    EXPECT_GT(text, 150);
}
