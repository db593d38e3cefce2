#pragma once
// Level geometry as rows of characters and a palette saying what each character is.
// One tile is one world unit (times the object's scale). The object's position is the top-left
// corner of the top-left tile: column c, row r covers local x from c to c + 1 and local y from
// -r - 1 to -r (the first row is the top one). Characters not in the palette are empty; space
// and '.' are the usual ones.
//
// When it wakes, tiles of one kind that have a collider are merged into few rectangles
// (greedy), each a child object named "TileCollider" with the kind's tag and layer and one
// BoxCollider2D (solid or trigger), so contact handlers read the tag ("Water", "Trap", "Wall").
// The map draws nothing itself: renderers walk the tiles with forEachTile / forEachTileIn.
//
//   {"type": "TileMap", "rows": ["#......~~~", "##########"],
//    "palette": [{"char": "#", "tag": "Wall", "layer": "Ground", "sprite": "Ground"},
//                {"char": "~", "tag": "Water", "layer": "Water", "isTrigger": true, "color": "#3f7fff"}]}
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/tile_kind.hpp"

namespace engine {

class TileMap;

// The tile maps of a world that are active and enabled, kept by their onEnable / onDisable so a
// drawer never searches the scene for them.
class TileMapSet : public Subsystem {
public:
    const std::vector<const TileMap*>& maps() const { return maps_; }
    void add(const TileMap* m);
    void remove(const TileMap* m);

private:
    std::vector<const TileMap*> maps_;
};

class TileMap : public Component {
public:
    // What a map holds at run time; more is left out (and `burstrunner check` reports it).
    static constexpr int kMaxColumns = 4096;
    static constexpr int kMaxRows = 1024;

    std::vector<std::string> rows;
    std::vector<TileKind> palette;

    struct Tile {
        int column, row;
        Vec2 center;   // world space
        Vec2 size;     // world units (the map's scale, unsigned)
        const TileKind& kind;
    };

    // Every non-empty tile, row by row from the top, left to right. The map's rotation is not
    // applied to the rectangles.
    template <class F>
    void forEachTile(F&& f) const {
        forEachTileInCells(0, columns_ - 1, 0, rowCount_ - 1, f);
    }
    // Only the tiles whose cells meet the world-space box from `min` to `max`.
    template <class F>
    void forEachTileIn(Vec2 min, Vec2 max, F&& f) const;

    int columnCount() const { return columns_; }
    int rowCount() const { return rowCount_; }
    // The kind at a cell, or null for an empty cell or one outside the map.
    const TileKind* kindAt(int column, int row) const;
    // The merged collider objects made from the map.
    const std::vector<ObjectRef>& colliderObjects() const { return pieces_; }
    // Reads `rows` and `palette` again and remakes the collider objects.
    void rebuild();

    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    template <class F>
    void forEachTileInCells(int c0, int c1, int r0, int r1, F& f) const;
    void decode();
    void buildColliders();
    void clearColliders();

    std::vector<std::int16_t> cells_;  // palette index per cell, -1 empty
    int columns_ = 0;
    int rowCount_ = 0;
    std::vector<ObjectRef> pieces_;
};

template <class F>
void TileMap::forEachTileInCells(int c0, int c1, int r0, int r1, F& f) const {
    if (c0 < 0) c0 = 0;
    if (r0 < 0) r0 = 0;
    if (c1 >= columns_) c1 = columns_ - 1;
    if (r1 >= rowCount_) r1 = rowCount_ - 1;
    if (c0 > c1 || r0 > r1) return;
    const Transform& t = transform();
    const Vec3 o = t.position();
    const Vec3 s = t.lossyScale();
    const Vec2 size{std::fabs(s.x), std::fabs(s.y)};
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) {
            const int k = cells_[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c)];
            if (k < 0) continue;
            const Vec2 center{o.x + (static_cast<float>(c) + 0.5f) * s.x, o.y - (static_cast<float>(r) + 0.5f) * s.y};
            f(Tile{c, r, center, size, palette[static_cast<std::size_t>(k)]});
        }
    }
}

template <class F>
void TileMap::forEachTileIn(Vec2 min, Vec2 max, F&& f) const {
    const Transform& t = transform();
    const Vec3 o = t.position();
    const Vec3 s = t.lossyScale();
    if (s.x == 0 || s.y == 0 || !std::isfinite(min.x) || !std::isfinite(min.y) || !std::isfinite(max.x) ||
        !std::isfinite(max.y)) {
        return;
    }
    // Local x grows with the column, local y falls with the row.
    float x0 = (min.x - o.x) / s.x, x1 = (max.x - o.x) / s.x;
    float y0 = (o.y - min.y) / s.y, y1 = (o.y - max.y) / s.y;
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    auto cell = [](float v, int limit) {
        if (!(v > -1.0f)) return -1;
        if (!(v < static_cast<float>(limit))) return limit;
        return static_cast<int>(std::floor(v));
    };
    forEachTileInCells(cell(x0, columns_), cell(x1, columns_), cell(y0, rowCount_), cell(y1, rowCount_), f);
}

}  // namespace engine
