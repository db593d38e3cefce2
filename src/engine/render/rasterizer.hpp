#pragma once
// Anti-aliased filling of polygon paths into an RGBA image, for baking vector sprites.
// Coverage is 4 x 4 supersampling per pixel (16 levels) with nonzero winding, so outlines
// built from overlapping pieces of one orientation fill as their union. Everything after the
// edge crossings is integer work on 8-bit premultiplied pixels: a phone bakes a stage's sprites
// in a fraction of a second, and a pixel costs 4 bytes while baking.
#include <cstdint>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/vector_sprite.hpp"

namespace engine {

using Path = std::vector<Vec2>;

class Raster {
public:
    Raster(int width, int height);
    int width() const { return w_; }
    int height() const { return h_; }
    // Paint coordinates are pixels here (gradient end points already mapped).
    void fill(const std::vector<Path>& paths, const Paint& paint);
    // Straight-alpha RGBA bytes. Transparent pixels take their neighbours' colour so linear
    // filtering shows no dark fringe. A silhouette is white with the same alpha.
    void toRgba8(std::vector<std::uint8_t>& out, bool silhouette) const;
    float alphaAt(int x, int y) const {
        return static_cast<float>(px_[(static_cast<std::size_t>(y) * w_ + x) * 4 + 3]) / 255.0f;
    }

private:
    int w_, h_;
    std::vector<std::uint8_t> px_;  // premultiplied RGBA
    std::vector<std::uint32_t> lut_;  // premultiplied colours along a gradient
    std::vector<std::uint16_t> cov_;
    struct Edge {
        float x0, y0, x1, y1;
        int dir;
    };
    std::vector<Edge> edges_;
    std::vector<std::pair<float, int>> crossings_;
};

// Paths in drawing units run through `m`, which maps them to pixels.
void ellipsePath(Vec2 centre, Vec2 radii, const Affine2& m, bool reverse, Path& out);
void roundedRectPath(Vec2 topLeft, Vec2 size, float radius, const Affine2& m, bool reverse, Path& out);
// Outline of a pixel-space polyline: one quad per segment and a disc at each corner, all of
// one orientation (their union under nonzero winding).
void strokePath(const Path& px, bool closed, float halfWidth, std::vector<Path>& out);
// Counter-clockwise orientation on screen (positive signed area with y down is clockwise).
void orientPositive(Path& p);

}  // namespace engine
