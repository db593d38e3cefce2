// Draws every tile map's visible tiles in the world's sorted drawing. A tile with a sprite
// shows that frame; one without shows a plain square in the palette colour.
#include "engine/core/world.hpp"
#include "engine/physics/tile_map.hpp"
#include "engine/render/world_draw_list.hpp"

namespace engine {
namespace {

const SpriteRef& plainSquare() {
    static const SpriteRef square("Square");
    return square;
}

void drawTileMaps(World& world, WorldDrawList& list) {
    static const std::string layer = "Default";
    Vec2 min, max;
    list.visibleRect(0, min, max);
    const TileMapSet* set = world.subsystem<TileMapSet>();
    if (!set) return;
    for (const TileMap* map : set->maps()) {
        map->forEachTileIn(min, max, [&](const TileMap::Tile& t) {
            const bool plain = t.kind.sprite.empty();
            list.addSprite(plain ? plainSquare() : t.kind.sprite, plain ? 0 : t.kind.frame, t.center, t.size,
                           t.kind.color, layer, 0);
        });
    }
}

const bool registered = [] {
    registerWorldDrawer(&drawTileMaps);
    return true;
}();

}  // namespace
}  // namespace engine
