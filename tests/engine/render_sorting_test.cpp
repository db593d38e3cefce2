/*
 * Checks which sprite ends up on top, and how many sprites and draw calls a frame takes. The
 * ordering tests overlap a red and a blue square and read the pixel at the centre of the view, so
 * the colour there names the winner. Layer is compared first, then order, depth and creation. The
 * culling test keeps its own offscreen target, because the counts are read from that target's
 * renderer after the frame.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "render_support.hpp"
#include "support/fixture.hpp"

using render_test::Frame;

namespace {
// Two overlapping squares, red ("A") and blue ("B"); returns the colour seen where they overlap.
std::uint32_t overlapColour(const std::string& a, const std::string& b) {
    // Each argument continues the object's JSON from its z value up to the sorting order number;
    // the text added here supplies the colour and closes the brackets.
    testing_support::TestWorld w;
    w.load(R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 90}]},
      {"name": "A", "position": [-0.5, 0, )" + a + R"(, "color": "#ff0000"}]},
      {"name": "B", "position": [0.5, 0, )" + b + R"(, "color": "#0000ff"}]}]})");
    // Three units wide, the squares span x -2 to 1 and -1 to 2 at depth 0, so both cover the
    // centre pixel (160, 90). A square at depth 5 shrinks to two thirds and still covers it.
    Frame f = render_test::draw(w, 320, 180);
    // A failed draw returns 0, which equals neither kRed nor kBlue, so the comparison fails
    // instead of reading an empty vector.
    return f.px.empty() ? 0 : f.at(160, 90) & 0xFFFFFF;
}
const std::uint32_t kRed = 0xFF0000, kBlue = 0x0000FF;
}  // namespace

TEST(RenderSorting, LayerThenOrderThenDepthThenCreation) {
    // Each side: "z], components: [{SpriteRenderer ..." with its layer and order.
    auto side = [](const char* z, const char* layer, int order) {
        return std::string(z) + R"(], "scale": [3, 3, 1], "components": [{"type": "SpriteRenderer", "sprite": "Square", "sortingLayer": ")" +
               layer + R"(", "sortingOrder": )" + std::to_string(order);
    };
    // The winner alternates between A and B across the cases, so drawing in a fixed order cannot
    // pass them all.
    struct Case {
        const char* what;
        std::string a, b;
        std::uint32_t onTop;
    } cases[] = {
        {"later layer wins over order", side("0", "Player", -5), side("0", "Default", 50), kRed},
        {"later layer wins, other way", side("0", "Background", 9), side("0", "Enemies", 0), kBlue},
        {"same layer: higher order on top", side("0", "Default", 3), side("0", "Default", 2), kRed},
        {"order beats depth", side("5", "Default", 1), side("0", "Default", 0), kRed},
        {"same order: nearer on top", side("0", "Default", 0), side("2", "Default", 0), kRed},
        {"same order: nearer on top, other way", side("2", "Default", 0), side("0", "Default", 0), kBlue},
        {"all equal: created later on top", side("0", "Default", 0), side("0", "Default", 0), kBlue},
    };
    for (const auto& c : cases) EXPECT_EQ(overlapColour(c.a, c.b), c.onTop) << c.what;
}

TEST(RenderSorting, UnknownLayerIsReportedOnceAndDrawnAsDefault) {
    engine::LogCapture log;
    engine::clearFaultMemory();
    testing_support::TestWorld w;
    w.load(R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 90}]},
      {"name": "A", "scale": [3, 3, 1], "components": [{"type": "SpriteRenderer", "sprite": "Square", "sortingLayer": "Nowhere", "color": "#ff0000"}]},
      {"name": "B", "scale": [3, 3, 1], "components": [{"type": "SpriteRenderer", "sprite": "Square", "sortingLayer": "Background", "color": "#0000ff"}]}]})");
    Frame f1 = render_test::draw(w);
    render_test::draw(w);  // a second frame must not report again
    // Depth and order are equal and B is created later, so B would cover A if both were in one
    // layer; red here shows that the layers decided it.
    EXPECT_EQ(f1.at(160, 90) & 0xFFFFFF, kRed);  // Default is in front of Background
    EXPECT_EQ(log.countContaining("\"Nowhere\""), 1);
}

TEST(RenderSorting, OffScreenSpritesAreCulledAndOneAtlasDrawsInOneCall) {
    testing_support::TestWorld w;
    std::string objects = R"({"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]})";
    for (int i = 0; i < 40; ++i) {
        // Half on screen (x within 8 of the centre), half far to the right.
        float x = i < 20 ? static_cast<float>(i % 10) - 5 : 100.0f + static_cast<float>(i);
        // Within one sorting order the index goes up by 3, so its parity flips each time: 0, 3, 6,
        // 9 are Square, Coin, Square, Coin. Batching by sprite name would therefore need many
        // calls.
        objects += R"(, {"name": "S)" + std::to_string(i) + R"(", "position": [)" + std::to_string(x) +
                   R"(, 0], "components": [{"type": "SpriteRenderer", "sprite": ")" + (i % 2 ? "Coin" : "Square") +
                   R"(", "sortingOrder": )" + std::to_string(i % 3) + "}]}";
    }
    w.load(R"({"objects": [)" + objects + "]}");
    engine::OffscreenTarget target(640, 360);
    ASSERT_TRUE(target.ok());
    target.renderer().drawFrame(w);
    const auto& st = target.renderer().stats();
    EXPECT_EQ(st.culled, 20);
    EXPECT_EQ(st.drawn, 20);
    EXPECT_EQ(st.drawCalls, 1);  // two sprites, mixed orders, one atlas page
}
