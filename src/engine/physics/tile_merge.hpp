#pragma once
// Greedy merging of a grid of tiles into few rectangles: from the top-left, each free cell
// grows right as far as its kind goes, then down while the whole row below matches. A floor
// of one kind is one rectangle however long.
#include <cstdint>
#include <vector>

namespace engine {

struct TileRect {
    int column, row;     // top-left cell
    int width, height;   // in cells
    int kind;
};

// `cells` holds a kind index per cell (-1 empty), row by row from the top; only kinds with
// `wanted[kind]` set are merged.
void mergeTiles(const std::vector<std::int16_t>& cells, int columns, int rows, const std::vector<bool>& wanted,
                std::vector<TileRect>& out);

}  // namespace engine
