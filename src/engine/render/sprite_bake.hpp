#pragma once
// Turns one frame of a vector sprite into pixels at a given resolution.
#include <cstdint>
#include <vector>

#include "engine/render/vector_sprite.hpp"

namespace engine {

struct BakedImage {
    int width = 0, height = 0;     // including the transparent border
    int border = 0;                // pixels of transparent margin on each side
    std::vector<std::uint8_t> rgba;  // straight alpha, row by row
};

// Pixel size of a frame baked at `pixelsPerUnit`, bounded by `maxSide` per side (the
// resolution drops for sprites that would be larger). Returns the resolution used.
float bakeResolution(const SpriteDef& def, float pixelsPerUnit, int maxSide);
// `silhouette` gives white pixels with the frame's alpha (for the light flash).
BakedImage bakeFrame(const SpriteDef& def, int frame, float pixelsPerUnit, int border, bool silhouette);

}  // namespace engine
