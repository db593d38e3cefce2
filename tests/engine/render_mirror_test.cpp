#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "render_support.hpp"
#include "support/fixture.hpp"

using render_test::Frame;

namespace {
// Large enough that the baked hills and their on-screen triangles are big, as on a phone.
constexpr int kW = 1280, kH = 720;

Frame hills(float scaleX, float cameraX) {
    const std::string scene = R"({"objects": [
  {"name": "Main Camera", "position": [)" + std::to_string(cameraX) + R"(, 0, -10],
   "components": [{"type": "Camera", "fieldOfView": 62, "backgroundColor": "#000000"}]},
  {"name": "Hills", "position": [0, -5, 10], "scale": [)" + std::to_string(scaleX) + R"(, 2.5, 1],
   "components": [{"type": "SpriteRenderer", "sprite": "MeadowHillsNear"}]}]})";
    testing_support::TestWorld w;
    w.load(scene);
    return render_test::draw(w, kW, kH);
}

// Pixels of `mirrored` with no close match (in luma) in the 3 x 3 neighbourhood of the same
// pixel of `plain` flipped left to right; the neighbourhood forgives one-pixel sampling shifts.
int unmatchedPixels(const Frame& mirrored, const Frame& plain) {
    int bad = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const int want = Frame::luma(mirrored.at(x, y));
            bool match = false;
            for (int dy = -1; dy <= 1 && !match; ++dy) {
                for (int dx = -1; dx <= 1 && !match; ++dx) {
                    const int px = kW - 1 - x + dx, py = y + dy;
                    if (px < 0 || py < 0 || px >= kW || py >= kH) continue;
                    match = std::abs(Frame::luma(plain.at(px, py)) - want) <= 24;
                }
            }
            bad += !match;
        }
    }
    return bad;
}
}  // namespace

TEST(RenderMirror, MirroredSpritePastTheScreenEdgeIsTheUnmirroredOneFlipped) {
    // The camera at -x sees the unmirrored hills as the camera at +x sees the mirrored ones.
    // Hills 60 units wide against a view about 43 wide: past the left edge, both, the right.
    for (float cameraX : {-12.0f, 0.0f, 10.0f}) {
        SCOPED_TRACE("camera x " + std::to_string(cameraX));
        const Frame mirrored = hills(-2.5f, cameraX);
        const Frame plain = hills(2.5f, -cameraX);
        ASSERT_EQ(mirrored.width, kW);
        ASSERT_EQ(plain.width, kW);
        int green = 0;
        for (std::uint32_t c : mirrored.px) green += Frame::green(c) > 100;
        EXPECT_GT(green, kW * kH / 4);  // the hills fill a good part of the picture
        EXPECT_LT(unmatchedPixels(mirrored, plain), 40);
    }
}
