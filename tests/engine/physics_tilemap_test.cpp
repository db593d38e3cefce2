/*
 * Checks how a tile map written as text rows plus a palette becomes collider objects, tiles to
 * draw and load errors. Most tests load scene JSON into a fresh TestWorld, find the object named
 * Map and read its TileMap; the merge test calls the rectangle merger directly on a grid of kind
 * numbers. Tiles are one unit wide and rows run downwards, so a cell's centre lies at column + 0.5
 * and -(row + 0.5) from the map's position.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/layers.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/physics2d.hpp"
#include "engine/physics/tile_map.hpp"
#include "engine/physics/tile_merge.hpp"
#include "support/fixture.hpp"

using engine::GameObject;
using engine::TileMap;
using testing_support::LoadFailure;
using testing_support::TestWorld;

namespace {

// The arguments are pasted in as raw JSON, so rows and palette must already be array text. Map is
// the first object and TileMap its first component, which the error paths checked below rely on.
std::string mapScene(const std::string& rows, const std::string& palette, const std::string& position = "[0, 0]") {
    return R"({"objects": [{"name": "Map", "position": )" + position +
           R"(, "components": [{"type": "TileMap", "rows": )" + rows + R"(, "palette": )" + palette + "}]}]}";
}

// The trap names no layer and ends up on layer 0. The flower has its collider switched off, so it
// is drawn but never collides. Dots and spaces are not listed and leave their cells empty.
const char* kPalette = R"([
  {"char": "#", "tag": "Wall", "layer": "Ground", "color": "#806040"},
  {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": true},
  {"char": "^", "tag": "Trap", "isTrigger": true},
  {"char": "*", "tag": "Flower", "collider": false}])";

struct Piece {
    std::string tag;
    int layer;
    bool trigger;
    float x, y, w, h;
    // Orders by place, then tag, so two lists can be compared whatever order the colliders were
    // made in.
    bool operator<(const Piece& o) const { return std::tie(x, y, tag) < std::tie(o.x, o.y, o.tag); }
    bool operator==(const Piece& o) const {
        return tag == o.tag && layer == o.layer && trigger == o.trigger && x == o.x && y == o.y && w == o.w && h == o.h;
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Piece's namespace;
// without it a failed comparison prints raw bytes.
void PrintTo(const Piece& p, std::ostream* os) {
    *os << p.tag << " layer " << p.layer << (p.trigger ? " trigger" : " solid") << " at (" << p.x << ", " << p.y
        << ") size " << p.w << " x " << p.h;
}

std::vector<Piece> pieces(TestWorld& w) {
    std::vector<Piece> out;
    for (const engine::ObjectRef& r : w.find("Map")->getComponent<TileMap>()->colliderObjects()) {
        GameObject* go = r.get();
        auto* box = go->getComponent<engine::BoxCollider2D>();
        engine::Vec3 p = go->transform().position();
        out.push_back({go->tag(), go->layer(), box->isTrigger, p.x, p.y, box->size.x, box->size.y});
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Expected values are centres and sizes. The floor row has 42 cells and the wall columns take both
// ends, leaving columns 1 to 40: a piece 40 wide with its centre at x 21 and, in row 2, y -2.5.
// The water fills columns 8 to 11, so its centre is 10 and its width 4.
TEST(PhysicsTileMap, LongFloorIsOneColliderAndKindsKeepTheirTagAndLayer) {
    TestWorld w;
    w.load(mapScene(R"([
      "#........................................#",
      "#..*....~~~~.......^^^...................#",
      "##########################################"])",
                    kPalette));
    const int ground = engine::layerFromName("Ground");
    const int water = engine::layerFromName("Water");
    // Greedy from the top-left: both wall columns run down through the floor row, the floor is
    // what is left of its row, one piece however long.
    std::vector<Piece> expected{
        {"Wall", ground, false, 0.5f, -1.5f, 1, 3},
        {"Wall", ground, false, 21.0f, -2.5f, 40, 1},
        {"Water", water, true, 10.0f, -1.5f, 4, 1},
        {"Trap", 0, true, 20.5f, -1.5f, 3, 1},
        {"Wall", ground, false, 41.5f, -1.5f, 1, 3},
    };
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pieces(w), expected);
    for (const engine::ObjectRef& r : w.find("Map")->getComponent<TileMap>()->colliderObjects()) {
        EXPECT_EQ(r->name(), "TileCollider");
        EXPECT_EQ(r->parent(), w.find("Map"));
    }
}

TEST(PhysicsTileMap, MergingCoversEveryWantedCellExactlyOnce) {
    // A ragged cave of two kinds: every solid cell lies in exactly one rectangle of its kind.
    const int cols = 9, rows = 5;
    // A # becomes kind 0, b kind 1 and a dot -1, meaning no tile.
    const char* art[] = {"##..#####", "#..##..#.", "#.###bb##", "##...bb.#", "#########"};
    std::vector<std::int16_t> cells;
    for (const char* row : art) {
        for (int c = 0; c < cols; ++c) cells.push_back(row[c] == '#' ? 0 : row[c] == 'b' ? 1 : -1);
    }
    std::vector<engine::TileRect> rects;
    engine::mergeTiles(cells, cols, rows, {true, true}, rects);
    std::vector<int> cover(cells.size(), 0);
    for (const auto& r : rects) {
        for (int y = r.row; y < r.row + r.height; ++y) {
            for (int x = r.column; x < r.column + r.width; ++x) {
                ++cover[static_cast<std::size_t>(y * cols + x)];
                EXPECT_EQ(cells[static_cast<std::size_t>(y * cols + x)], r.kind);
            }
        }
    }
    // A count of 2 would be an overlap and 0 on a filled cell a gap; empty cells must stay at 0.
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cover[i], cells[i] >= 0 ? 1 : 0) << "cell " << i;
    EXPECT_LE(rects.size(), 12u);
    // Kinds not wanted are left alone.
    rects.clear();
    // The flags are indexed by kind, so only kind 1 is merged: the block in columns 5 and 6 of
    // rows 2 and 3, one rectangle of area 4.
    engine::mergeTiles(cells, cols, rows, {false, true}, rects);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].width * rects[0].height, 4);
}

// With the map at (10, 5), cell (0, 0) has its centre at (10.5, 4.5). Tiles come row by row from
// the left, the blank is skipped, and the flower is listed although it has no collider.
TEST(PhysicsTileMap, TilesAreListedForDrawingInWorldSpace) {
    TestWorld w;
    w.load(mapScene(R"(["#*", " ~"])", kPalette, "[10, 5]"));
    auto* map = w.find("Map")->getComponent<TileMap>();
    std::vector<std::string> seen;
    map->forEachTile([&](const TileMap::Tile& t) {
        seen.push_back(t.kind.tag + "@" + std::to_string(t.column) + "," + std::to_string(t.row) + ":" +
                       std::to_string(t.center.x) + "," + std::to_string(t.center.y));
        EXPECT_EQ(t.size, (engine::Vec2{1, 1}));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Wall@0,0:10.500000,4.500000", "Flower@1,0:11.500000,4.500000",
                                              "Water@1,1:11.500000,3.500000"}));
    EXPECT_EQ(map->kindAt(0, 0)->color, (engine::Color{128 / 255.0f, 96 / 255.0f, 64 / 255.0f, 1}));
    EXPECT_EQ(map->kindAt(0, 1), nullptr);
    EXPECT_EQ(map->kindAt(5, 0), nullptr);
    // Only what a camera box around the right column sees.
    int inView = 0;
    // The box lies inside column 1 (x 11 to 12) and reaches from y 0 up to the middle of row 0, so
    // it meets the flower and the water below it.
    map->forEachTileIn({11.2f, 0}, {11.8f, 4.5f}, [&](const TileMap::Tile& t) {
        ++inView;
        EXPECT_EQ(t.column, 1);
    });
    EXPECT_EQ(inView, 2);
    int none = 0;
    map->forEachTileIn({100, 100}, {101, 101}, [&](const TileMap::Tile&) { ++none; });
    EXPECT_EQ(none, 0);
}

// The water spans y 0 down to -1 and the floor's top is at -1. The diver's box is 0.8 high, so it
// comes to rest with its centre at -0.6. Falling at x 2, it clears the walls, which end at 1 and
// start again at 3.
TEST(PhysicsTileMap, WaterTilesTellABodyFallingInByTheirTag) {
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "Map", "components": [{"type": "TileMap", "rows": ["#~~#", "####"],
        "palette": [{"char": "#", "tag": "Wall", "layer": "Ground"}, {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": true}]}]},
      {"name": "Diver", "position": [2, 2], "components": [{"type": "Rigidbody2D", "gravityScale": 1},
        {"type": "BoxCollider2D", "size": [0.8, 0.8]}]}]})");
    for (int i = 0; i < 120; ++i) w.runFrame(0.02f);
    // It fell through the water (a trigger) onto the floor below it.
    EXPECT_NEAR(w.find("Diver")->transform().position().y, -1.0f + 0.4f, 0.03f);
    auto* water = engine::Physics2D::overlapPoint(w, {2, -0.5f}, engine::kAllLayers, true);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->tag(), "Water");
    // At rest the diver spans y -1 to -0.2, still inside the water, so the contact lasts.
    EXPECT_TRUE(water->isTouching(*w.find("Diver")->getComponent<engine::Collider2D>()));
}

// The live map already has a collider child when it is copied. If the copy kept that child as well
// as building its own, the count would be 2.
TEST(PhysicsTileMap, ACopyOfALiveMapHasOneSetOfColliders) {
    TestWorld w;
    w.load(mapScene(R"(["####"])", kPalette));
    GameObject* copy = w.instantiate(*w.find("Map"), engine::Vec3{0, 10, 0}, engine::Quat{});
    w.runFrame(0.02f);
    int pieces = 0;
    for (GameObject* child : copy->transform().children()) pieces += child->name() == "TileCollider";
    EXPECT_EQ(pieces, 1);
    EXPECT_EQ(copy->getComponent<TileMap>()->colliderObjects().size(), 1u);
    EXPECT_TRUE(engine::Physics2D::overlapPoint(w, {2, 9.5f}));
}

// Columns are counted in characters, not bytes, and the widest row sets the count: the first row
// has 3 although its é takes two bytes. The escaped Chinese character in the rows must match the
// literal one in the palette.
TEST(PhysicsTileMap, OddRowsAreReadSafely) {
    engine::LogCapture log;
    TestWorld w;
    // A bad UTF-8 byte, a character missing from the palette, a ragged row and a Chinese key.
    w.load(mapScene("[\"#\\u00e9x\", \"#\", \"\\u6c34\\u6c34\"]",
                    R"([{"char": "#", "tag": "Wall"}, {"char": "水", "tag": "Water", "isTrigger": true}])"));
    auto* map = w.find("Map")->getComponent<TileMap>();
    EXPECT_EQ(map->columnCount(), 3);
    EXPECT_EQ(map->rowCount(), 3);
    EXPECT_EQ(map->kindAt(1, 0), nullptr);
    EXPECT_EQ(map->kindAt(0, 2)->tag, "Water");
    EXPECT_TRUE(log.contains("'x', which is not in the palette"));
    EXPECT_TRUE(log.contains("'é', which is not in the palette"));
}

// The path in where starts below the component and counts palette entries from 0, so a bad second
// entry is /palette/1.
TEST(PhysicsTileMap, BadPaletteEntriesAreNamedWithTheirPlace) {
    struct Case {
        const char* palette;
        const char* where;
        const char* what;
    };
    const Case cases[] = {
        {R"([{"tag": "Wall"}])", "/palette/0/char", "needs \"char\""},
        {R"([{"char": "##"}])", "/palette/0/char", "exactly one character"},
        {R"([{"char": "#"}, {"char": "~", "layer": "Lava"}])", "/palette/1/layer", "no layer named \"Lava\""},
        {R"([{"char": "#", "solid": true}])", "/palette/0/solid", "unknown key \"solid\""},
        {R"([{"char": "#", "color": "red"}])", "/palette/0/color", "colour"},
        {R"(["#"])", "/palette/0", "expected a tile kind"},
    };
    for (const Case& c : cases) {
        TestWorld w;
        try {
            w.load(mapScene(R"(["#"])", c.palette));
            ADD_FAILURE() << c.palette << " loaded";
        } catch (const LoadFailure& e) {
            std::string m = e.what();
            EXPECT_NE(m.find(std::string("/objects/0/components/0") + c.where), std::string::npos) << m;
            EXPECT_NE(m.find(c.what), std::string::npos) << m;
        }
    }
}

}  // namespace
