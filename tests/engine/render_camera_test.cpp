#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.hpp"
#include "render_support.hpp"
#include "support/fixture.hpp"

using engine::CameraView;
using render_test::Frame;

TEST(RenderCamera, FieldOfViewSetsTheWorldHeightSeenAtDepthZero) {
    struct Case {
        float fov, height;
    } cases[] = {{62, 20 * std::tan(31 * engine::kDegToRad)}, {90, 20}, {30, 20 * std::tan(15 * engine::kDegToRad)}};
    for (const auto& c : cases) {
        CameraView v;
        v.fieldOfView = c.fov;
        v.screen = {1280, 720};
        EXPECT_NEAR(v.viewHeight(), c.height, 1e-4f) << c.fov;
        // The top and bottom screen edges at depth 0 are that far apart, and the aspect is kept.
        EXPECT_NEAR(v.screenToWorld({0, 0}).y - v.screenToWorld({0, 720}).y, c.height, 1e-3f);
        EXPECT_NEAR(v.screenToWorld({1280, 0}).x - v.screenToWorld({0, 0}).x, c.height * 1280 / 720, 1e-3f);
    }
    CameraView def;
    EXPECT_NEAR(def.viewHeight(), 12.0f, 0.05f);  // the stage view: about 12 units
}

TEST(RenderCamera, DepthScalesOffsetsFromTheCameraCentre) {
    CameraView v;
    v.center = {3, 1};
    v.screen = {1280, 720};
    const engine::Vec2 mid{640, 360};
    struct Case {
        float z, scale;
    } cases[] = {{0, 1}, {10, 0.5f}, {30, 0.25f}, {-5, 2}};
    const float ppu = v.pixelsPerUnit();
    for (const auto& c : cases) {
        EXPECT_NEAR(CameraView::depthScale(c.z), c.scale, 1e-6f);
        // A point two units right of and one above the camera centre.
        engine::Vec2 p = v.worldToScreen({5, 2, c.z});
        EXPECT_NEAR(p.x - mid.x, 2 * ppu * c.scale, 1e-3f) << c.z;
        EXPECT_NEAR(mid.y - p.y, 1 * ppu * c.scale, 1e-3f) << c.z;
        // The camera centre stays put at any depth.
        EXPECT_NEAR(v.worldToScreen({3, 1, c.z}).x, 640, 1e-3f);
    }
    EXPECT_EQ(CameraView::depthScale(-10), 0.0f);  // at the camera: not drawn
}

namespace {
// Width in pixels of the run of non-background pixels through the middle row.
int inkWidth(const Frame& f, int row) {
    const std::uint32_t bg = f.at(0, 0);
    int first = -1, last = -1;
    for (int x = 0; x < f.width; ++x) {
        if (f.at(x, row) != bg) {
            if (first < 0) first = x;
            last = x;
        }
    }
    return first < 0 ? 0 : last - first + 1;
}
}  // namespace

TEST(RenderCamera, SpritesFartherAwayAreDrawnSmallerAboutTheCentre) {
    // fieldOfView 90 shows 20 units on 180 pixels: 9 pixels per unit at depth 0.
    struct Case {
        float z;
        int width;
    } cases[] = {{0, 36}, {10, 18}, {30, 9}};
    for (const auto& c : cases) {
        testing_support::TestWorld w;
        w.load(R"({"objects": [
          {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 90, "backgroundColor": "#000000"}]},
          {"name": "Block", "position": [0, 0, )" + std::to_string(c.z) + R"(], "scale": [4, 4, 1],
           "components": [{"type": "SpriteRenderer", "sprite": "Square"}]}]})");
        Frame f = render_test::draw(w, 320, 180);
        ASSERT_FALSE(f.px.empty());
        EXPECT_NEAR(inkWidth(f, 90), c.width, 1) << "depth " << c.z;
    }
}
