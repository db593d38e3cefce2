#pragma once
// One entry of a tile map's palette: what a character in the rows stands for.
//   {"char": "#", "tag": "Wall", "layer": "Ground", "isTrigger": false, "collider": true,
//    "sprite": "GroundTile", "frame": 0, "color": "#7fb24cff"}
// "char" is one character (any UTF-8 one); the others may be left out: tag "Untagged",
// layer 0, solid, with a collider, no sprite (the renderer fills the tile with `color`), white.
#include <cstdint>
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/utf8.hpp"

namespace engine {

struct TileKind {
    std::string character;
    std::string tag = "Untagged";
    std::int32_t layer = 0;
    bool collider = true;     // false: drawn only
    bool isTrigger = false;
    SpriteRef sprite;
    std::int32_t frame = 0;
    Color color{1, 1, 1, 1};
};

template <>
struct FieldTraits<TileKind> {
    static const FieldOps ops;
};


}  // namespace engine
