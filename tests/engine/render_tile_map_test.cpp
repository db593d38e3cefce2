#include <gtest/gtest.h>

#include "render_support.hpp"
#include "support/fixture.hpp"

// A tile map draws its tiles where its colliders are: plain colour tiles here, so the
// pixels tell which kind stands where.
TEST(RenderTileMap, TilesAreDrawnInTheirCellsWithThePaletteColour) {
    testing_support::TestWorld w;
    w.load(R"({"objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fieldOfView": 90, "backgroundColor": "#000000"}]},
      {"name": "Map", "position": [-4, 2], "components": [{"type": "TileMap",
        "rows": ["#..~", "####"],
        "palette": [{"char": "#", "tag": "Wall", "color": "#ff0000"},
                    {"char": "~", "tag": "Water", "isTrigger": true, "color": "#0000ff"}]}]}]})");
    engine::OffscreenTarget target(320, 180);
    ASSERT_TRUE(target.ok());
    target.renderer().drawFrame(w);
    std::vector<std::uint32_t> px;
    ASSERT_TRUE(target.readPixels(px));
    auto at = [&](float wx, float wy) {
        engine::Vec2 s = target.renderer().view().worldToScreen({wx, wy, 0});
        return px[static_cast<std::size_t>(s.y) * 320 + static_cast<std::size_t>(s.x)] & 0xFFFFFF;
    };
    // The map's corner is at (-4, 2): row 0 covers y 1..2, row 1 covers y 0..1.
    EXPECT_EQ(at(-3.5f, 1.5f), 0xFF0000u);  // '#'
    EXPECT_EQ(at(-2.5f, 1.5f), 0x000000u);  // '.' is empty
    EXPECT_EQ(at(-0.5f, 1.5f), 0x0000FFu);  // '~'
    EXPECT_EQ(at(-1.5f, 0.5f), 0xFF0000u);  // the floor row
    EXPECT_EQ(at(-1.5f, -0.5f), 0x000000u);  // below the map

    // A hidden map is drawn no more.
    w.find("Map")->setActive(false);
    target.renderer().drawFrame(w);
    ASSERT_TRUE(target.readPixels(px));
    EXPECT_EQ(at(-3.5f, 1.5f), 0x000000u);
}
