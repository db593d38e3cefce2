#pragma once
// Cutting a textured quad down to a screen rectangle, texture coordinates following along.
#include <SDL.h>

namespace engine {

struct ClipVertex {
    SDL_FPoint pos;
    SDL_FPoint uv;
    SDL_FPoint flashUv;
};

// At most 8 corners come out of a convex quad cut by four edges.
constexpr int kMaxClipCorners = 8;

// Clips the convex polygon `in` (n corners) to [x0, x1] x [y0, y1]; writes the corners of the
// remaining convex polygon to `out` and returns their count (0 when nothing is left).
int clipToRect(const ClipVertex* in, int n, float x0, float y0, float x1, float y1, ClipVertex out[kMaxClipCorners]);

}  // namespace engine
