#include "engine/render/sprite_bake.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/rasterizer.hpp"

namespace engine {
namespace {

Paint mapped(const Paint& p, const Affine2& m) {
    Paint out = p;
    if (p.kind == Paint::Kind::Linear) {
        out.from = m.apply(p.from);
        out.to = m.apply(p.to);
    }
    return out;
}

void drawShape(Raster& r, const VectorShape& s, const Affine2& toPixels) {
    const Affine2 m = s.transform.then(toPixels);
    const float hw = s.width * 0.5f;
    std::vector<Path> paths;
    Path a, b;
    switch (s.kind) {
        case VectorShape::Kind::Rect:
            if (s.fill.present()) {
                roundedRectPath(s.pos, s.extent, s.radius, m, false, a);
                r.fill({a}, mapped(s.fill, m));
            }
            if (s.stroke.present() && hw > 0) {
                roundedRectPath(s.pos - Vec2{hw, hw}, s.extent + Vec2{2 * hw, 2 * hw}, s.radius + hw, m, false, a);
                paths = {a};
                Vec2 inner = s.extent - Vec2{2 * hw, 2 * hw};
                if (inner.x > 0 && inner.y > 0) {
                    roundedRectPath(s.pos + Vec2{hw, hw}, inner, std::max(0.0f, s.radius - hw), m, true, b);
                    paths.push_back(b);
                }
                r.fill(paths, mapped(s.stroke, m));
            }
            break;
        case VectorShape::Kind::Ellipse:
            if (s.fill.present()) {
                ellipsePath(s.pos, s.extent, m, false, a);
                r.fill({a}, mapped(s.fill, m));
            }
            if (s.stroke.present() && hw > 0) {
                ellipsePath(s.pos, s.extent + Vec2{hw, hw}, m, false, a);
                paths = {a};
                if (s.extent.x > hw && s.extent.y > hw) {
                    ellipsePath(s.pos, s.extent - Vec2{hw, hw}, m, true, b);
                    paths.push_back(b);
                }
                r.fill(paths, mapped(s.stroke, m));
            }
            break;
        case VectorShape::Kind::Polygon:
        case VectorShape::Kind::Line: {
            a.clear();
            for (Vec2 p : s.points) a.push_back(m.apply(p));
            bool closed = s.kind == VectorShape::Kind::Polygon;
            if (closed && s.fill.present()) r.fill({a}, mapped(s.fill, m));
            if (s.stroke.present() && hw > 0) {
                strokePath(a, closed, hw * m.meanScale(), paths);
                r.fill(paths, mapped(s.stroke, m));
            }
            break;
        }
    }
}

// The border repeats the frame's outermost pixels, so filtering at a frame's edge reads the
// edge itself: tiles laid side by side show no seam.
void extendEdges(BakedImage& img) {
    const int b = img.border, w = img.width, h = img.height;
    if (b <= 0 || w <= 2 * b || h <= 2 * b) return;
    auto px = [&](int x, int y) { return &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4]; };
    for (int y = b; y < h - b; ++y) {
        for (int x = 0; x < b; ++x) {
            std::copy_n(px(b, y), 4, px(x, y));
            std::copy_n(px(w - b - 1, y), 4, px(w - 1 - x, y));
        }
    }
    for (int y = 0; y < b; ++y) {
        std::copy_n(px(0, b), static_cast<std::size_t>(w) * 4, px(0, y));
        std::copy_n(px(0, h - b - 1), static_cast<std::size_t>(w) * 4, px(0, h - 1 - y));
    }
}

}  // namespace

float bakeResolution(const SpriteDef& def, float ppu, int maxSide) {
    float p = (ppu > 1 ? ppu : 1) * def.bakeScale;
    float side = std::max(def.size.x, def.size.y) * p;
    if (side > static_cast<float>(maxSide)) p *= static_cast<float>(maxSide) / side;
    return p;
}

BakedImage bakeFrame(const SpriteDef& def, int frame, float ppu, int border, bool silhouette) {
    BakedImage img;
    const int fw = std::max(1, static_cast<int>(std::lround(def.size.x * ppu)));
    const int fh = std::max(1, static_cast<int>(std::lround(def.size.y * ppu)));
    img.border = border;
    img.width = fw + 2 * border;
    img.height = fh + 2 * border;
    Raster r(img.width, img.height);
    if (frame >= 0 && frame < def.frameCount()) {
        Affine2 toPixels;
        toPixels.a = static_cast<float>(fw) / def.view.x;
        toPixels.d = static_cast<float>(fh) / def.view.y;
        toPixels.tx = static_cast<float>(border);
        toPixels.ty = static_cast<float>(border);
        for (const VectorShape& s : def.frames[static_cast<std::size_t>(frame)]) drawShape(r, s, toPixels);
    }
    r.toRgba8(img.rgba, silhouette);
    extendEdges(img);
    return img;
}

}  // namespace engine
