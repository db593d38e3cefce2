// What `burstrunner check` finds about tile maps in a scene or template: rows longer, or more
// rows, than a map holds at run time (the rest would silently be left out of the level).
#include "engine/core/scene_loader.hpp"
#include "engine/core/utf8.hpp"
#include "engine/physics/tile_map.hpp"

namespace engine {
namespace {

// Cells as the map counts them: one per character, an invalid byte being one (empty) cell.
std::size_t cellCount(const std::string& row) {
    std::size_t cells = 0;
    for (std::size_t i = 0; i < row.size(); ++cells) {
        const std::size_t at = i;
        char32_t cp = 0;
        if (!readUtf8(row, i, cp) && i == at) ++i;
    }
    return cells;
}

void checkObjects(const std::string& label, const std::vector<GameObject*>& objects,
                  std::vector<std::string>& problems) {
    for (GameObject* go : objects) {
        const auto* map = go->getComponent<TileMap>();
        if (!map) continue;
        const std::string where = label + ": " + go->path() + ": TileMap";
        if (map->rows.size() > static_cast<std::size_t>(TileMap::kMaxRows)) {
            problems.push_back(where + " has " + std::to_string(map->rows.size()) + " rows; only the first " +
                               std::to_string(TileMap::kMaxRows) + " are used");
        }
        for (std::size_t r = 0; r < map->rows.size(); ++r) {
            const std::size_t cells = cellCount(map->rows[r]);
            if (cells > static_cast<std::size_t>(TileMap::kMaxColumns)) {
                problems.push_back(where + " row " + std::to_string(r) + " is " + std::to_string(cells) +
                                   " tiles long; only the first " + std::to_string(TileMap::kMaxColumns) +
                                   " are used (split the level into several maps side by side)");
            }
        }
    }
}

const bool registered = (addSceneCheck(&checkObjects), true);

}  // namespace
}  // namespace engine
