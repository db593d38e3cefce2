/*
 * Scans the grid once and appends the rectangles to `out` without clearing it, ordered by top-left
 * cell. The `taken` marks keep a cell from being covered twice, so each wanted cell ends up in
 * exactly one rectangle.
 */
#include "engine/physics/tile_merge.hpp"

namespace engine {

void mergeTiles(const std::vector<std::int16_t>& cells, int columns, int rows, const std::vector<bool>& wanted,
                std::vector<TileRect>& out) {
    // Covers an empty map and a grid shorter than its stated size; `out` is left untouched.
    if (columns <= 0 || rows <= 0 || cells.size() < static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        return;
    }
    std::vector<std::uint8_t> taken(cells.size(), 0);
    auto at = [columns](int c, int r) { return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(c); };
    auto free = [&](int c, int r, int kind) { return cells[at(c, r)] == kind && !taken[at(c, r)]; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int kind = cells[at(c, r)];
            if (kind < 0 || static_cast<std::size_t>(kind) >= wanted.size() || !wanted[static_cast<std::size_t>(kind)] ||
                taken[at(c, r)]) {
                continue;
            }
            int w = 1;
            while (c + w < columns && free(c + w, r, kind)) ++w;
            int h = 1;
            // The width is fixed by now. With "##." above "###", the first rectangle is 2 by 2 and
            // the last '#' becomes its own 1 by 1.
            for (; r + h < rows; ++h) {
                bool whole = true;
                for (int x = c; x < c + w && whole; ++x) whole = free(x, r + h, kind);
                if (!whole) break;
            }
            for (int y = r; y < r + h; ++y) {
                for (int x = c; x < c + w; ++x) taken[at(x, y)] = 1;
            }
            out.push_back({c, r, w, h, kind});
        }
    }
}

}  // namespace engine
