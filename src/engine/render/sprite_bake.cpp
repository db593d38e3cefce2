/*
 * Rasterises the vector shapes of a sprite frame into pixels and cuts the result into rectangles
 * marked opaque or not, so that opaque areas can be drawn without blending. bakeResolution chooses
 * the pixels per unit, bakeFrame draws the shapes at it, and cutFrame copies out the rectangles
 * that cutPieces finds. A plain full-size background can instead be described by backdropOf as
 * colour bands and left out of the bake. Both must then be given the same ppu, because the choice
 * depends on the frame's size in pixels. No state is kept between calls.
 */
#include "engine/render/sprite_bake.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/rasterizer.hpp"

namespace engine {
namespace {

// Gradient end points are in the shape's units, so they must go through the same transform as its
// path or the colours would slide off the shape.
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
            // The stroke is a ring centred on the edge. With an extent of 10 x 6 and a width of 2,
            // the outer path is 12 x 8 and the inner one, the hole, 8 x 4.
            if (s.stroke.present() && hw > 0) {
                roundedRectPath(s.pos - Vec2{hw, hw}, s.extent + Vec2{2 * hw, 2 * hw}, s.radius + hw, m, false, a);
                paths = {a};
                Vec2 inner = s.extent - Vec2{2 * hw, 2 * hw};
                // A stroke as wide as the rectangle leaves no hole, and the outer path alone is
                // filled solid.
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
                // The extent grows by hw here, not by 2 * hw as for the rectangle, and pos stays
                // put: the extent is used as half-axes around a centre.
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
                // The points are already in pixels, so the half width has to be scaled as well.
                // Under uneven scaling the line keeps one mean width.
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
    // Without a border there is nothing to fill, and without any inner pixels there is nothing to
    // copy from.
    if (b <= 0 || w <= 2 * b || h <= 2 * b) return;
    auto px = [&](int x, int y) { return &img.rgba[(static_cast<std::size_t>(y) * w + x) * 4]; };
    // With a border of 2 and a width of 10, columns 0 and 1 copy column 2, and columns 8 and 9
    // copy column 7. The sides go first because the loop below copies whole rows, which carries
    // the corner pixels into the border's corners.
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

float bakeResolution(const SpriteDef& def, float ppu, int maxSide, bool reduceLarge) {
    float p = (ppu > 1 ? ppu : 1) * def.bakeScale;
    if (reduceLarge && std::max(def.size.x, def.size.y) * def.bakeScale >= kLargeSpriteUnits) p *= kLargeBakeFraction;
    float side = std::max(def.size.x, def.size.y) * p;
    // The cap comes last, so it holds whatever the scales above did. A 20-unit side at 100 pixels
    // per unit would be 2000 pixels; with maxSide 1024 the resolution drops to 51.2.
    if (side > static_cast<float>(maxSide)) p *= static_cast<float>(maxSide) / side;
    return p;
}

namespace {
constexpr float kEps = 1e-3f;

// True for a filled, square-cornered rectangle without stroke that is at most moved, not scaled or
// turned, and covers the view to within a thousandth: in a view 100 wide it may span 0.1 to 99.9.
bool plainFullRect(const VectorShape& s, Vec2 view) {
    if (s.kind != VectorShape::Kind::Rect || s.radius > 0 || s.stroke.present() || !s.fill.present()) return false;
    const Affine2& t = s.transform;
    if (t.a != 1 || t.b != 0 || t.c != 0 || t.d != 1) return false;
    const Vec2 p{s.pos.x + t.tx, s.pos.y + t.ty};
    const float tolX = view.x * kEps, tolY = view.y * kEps;
    return p.x <= tolX && p.y <= tolY && p.x + s.extent.x >= view.x - tolX && p.y + s.extent.y >= view.y - tolY;
}
}  // namespace

namespace {
// Shared by backdropOf and bakeFrame so that both see the same frame size. A sprite too small for
// one pixel still gets one.
int framePixels(float units, float ppu) { return std::max(1, static_cast<int>(std::lround(units * ppu))); }
}  // namespace

Backdrop backdropOf(const SpriteDef& def, int frame, float ppu) {
    Backdrop out;
    if (frame < 0 || frame >= def.frameCount()) return out;
    // Frames below this size are kept in one piece by cutPieces too, so their background stays in
    // the bake.
    if (framePixels(def.size.x, ppu) * framePixels(def.size.y, ppu) < kWholeBelow) return out;
    const auto& shapes = def.frames[static_cast<std::size_t>(frame)];
    if (shapes.empty() || !plainFullRect(shapes.front(), def.view)) return out;
    const VectorShape& s = shapes.front();
    const Paint& paint = s.fill;
    const Vec2 shift{s.transform.tx, s.transform.ty};  // paint points are in the shape's units
    if (paint.kind == Paint::Kind::Solid || paint.stops.empty()) {
        out.bands.push_back({0, 1, paint.color, paint.color});
        return out;
    }
    const Vec2 d = paint.to - paint.from;
    // Accepts a gradient whose sideways drift is at most a thousandth of its length. If both ends
    // coincide, neither test passes and no bands are made.
    if (std::fabs(d.x) <= std::fabs(d.y) * kEps && d.y != 0) {
        out.vertical = true;
    } else if (std::fabs(d.y) <= std::fabs(d.x) * kEps && d.x != 0) {
        out.vertical = false;
    } else {
        return out;  // a slanted gradient is baked like any other shape
    }
    const float length = out.vertical ? def.view.y : def.view.x;
    const float a0 = out.vertical ? paint.from.y + shift.y : paint.from.x + shift.x;
    const float a1 = out.vertical ? paint.to.y + shift.y : paint.to.x + shift.x;
    // The colour is linear between the stops and constant beyond the ends: bands break there.
    std::vector<float> cuts{0, length};
    // With length 100, a gradient from 20 to 80 and stops at 0, 0.5 and 1, the cuts are 0, 20, 50,
    // 80 and 100. Stops outside the view are clamped to its ends, and a gradient running backwards
    // gives falling cuts, hence the sort.
    for (const auto& stop : paint.stops) cuts.push_back(clampf(a0 + (a1 - a0) * stop.first, 0, length));
    std::sort(cuts.begin(), cuts.end());
    auto colourAt = [&](float along) {
        const Vec2 p = out.vertical ? Vec2{def.view.x * 0.5f, along} : Vec2{along, def.view.y * 0.5f};
        return paint.at(p - shift);
    };
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        // Coinciding cuts, such as a stop right at the view's end, would make empty bands.
        if (cuts[i + 1] - cuts[i] <= length * kEps) continue;
        out.bands.push_back({cuts[i] / length, cuts[i + 1] / length, colourAt(cuts[i]), colourAt(cuts[i + 1])});
    }
    return out;
}

// Rectangles are in frame pixels without the border. Fully transparent strips give none, so an
// empty frame returns an empty list.
std::vector<PieceRect> cutPieces(const BakedImage& img, bool whole) {
    std::vector<PieceRect> out;
    const int b = img.border, cw = img.width - 2 * b, ch = img.height - 2 * b;
    if (cw <= 0 || ch <= 0) return out;
    auto alpha = [&](int x, int y) { return img.rgba[(static_cast<std::size_t>(y + b) * img.width + x + b) * 4 + 3]; };
    // Small frames stay whole: more quads would cost more than the pixels they save.
    const bool small = whole || cw * ch < kWholeBelow;
    // At most 16 strips, none but the last narrower than 64. A width of 2000 gives 16 strips of
    // 125; a width of 300 gives four of 64 and one of 44.
    const int stripWidth = small ? cw : std::max(64, (cw + 15) / 16);
    constexpr int kMinOpaqueRows = 8;
    std::vector<std::uint8_t> any(static_cast<std::size_t>(ch)), full(static_cast<std::size_t>(ch));
    for (int x0 = 0; x0 < cw; x0 += stripWidth) {
        const int x1 = std::min(cw, x0 + stripWidth);
        int top = -1, bottom = -1;
        for (int y = 0; y < ch; ++y) {
            bool a = false, f = true;
            for (int x = x0; x < x1; ++x) {
                const std::uint8_t v = alpha(x, y);
                a = a || v != 0;
                f = f && v == 255;
            }
            any[static_cast<std::size_t>(y)] = a;
            full[static_cast<std::size_t>(y)] = f;
            if (a) {
                if (top < 0) top = y;
                bottom = y + 1;
            }
        }
        if (top < 0) continue;
        // The longest run of fully opaque rows is the opaque middle.
        int bestTop = 0, bestLen = 0;
        for (int y = top; y < bottom;) {
            if (!full[static_cast<std::size_t>(y)]) {
                ++y;
                continue;
            }
            int e = y;
            while (e < bottom && full[static_cast<std::size_t>(e)]) ++e;
            // Of runs equally long, the topmost wins.
            if (e - y > bestLen) {
                bestTop = y;
                bestLen = e - y;
            }
            y = e;
        }
        if (whole) {  // as baked, only marked opaque when it is
            out.push_back({0, 0, cw, ch, bestTop == 0 && bestLen == ch});
            continue;
        }
        if (small) {
            out.push_back({0, top, cw, bottom - top, bestTop == top && bestLen == bottom - top});
            continue;
        }
        // A short opaque run is not worth extra quads, so the strip goes out as one blended piece.
        if (bestLen < kMinOpaqueRows) bestLen = 0;
        // Two neighbouring strips of 64 that are both opaque over rows 10 to 90 become one piece
        // 128 wide.
        auto add = [&](int y0, int y1, bool opaque) {
            if (y1 <= y0) return;
            // Joined to the piece on its left when they span the same rows.
            for (PieceRect& p : out) {
                if (p.x + p.w == x0 && p.y == y0 && p.h == y1 - y0 && p.opaque == opaque) {
                    p.w += x1 - x0;
                    return;
                }
            }
            out.push_back({x0, y0, x1 - x0, y1 - y0, opaque});
        };
        if (bestLen == 0) {
            add(top, bottom, false);
        } else {
            // With content in rows 10 to 100 and an opaque run from 30 to 80, this gives rows 10
            // to 30 blended, 30 to 80 opaque and 80 to 100 blended. Parts of no height are skipped
            // by add.
            add(top, bestTop, false);
            add(bestTop, bestTop + bestLen, true);
            add(bestTop + bestLen, bottom, false);
        }
    }
    return out;
}

CutFrame cutFrame(const BakedImage& img, int pad, bool whole) {
    CutFrame out;
    out.width = std::max(0, img.width - 2 * img.border);
    out.height = std::max(0, img.height - 2 * img.border);
    std::vector<PieceRect> rects = cutPieces(img, whole);
    // Opaque pieces go first, each group keeping its order. The rectangles do not overlap, so the
    // order cannot change the picture.
    std::stable_partition(rects.begin(), rects.end(), [](const PieceRect& r) { return r.opaque; });
    out.pieces.reserve(rects.size());
    for (const PieceRect& r : rects) {
        CutPiece piece;
        piece.rect = r;
        // The padding is taken from the surrounding image, so filtering at a cut reads the true
        // neighbouring pixels. With r.x 0, border 2 and pad 3, x0 is -1 and inX0 is 1: one column
        // lies outside and repeats the image's first.
        const int x0 = r.x + img.border - pad, y0 = r.y + img.border - pad;
        const int w = r.w + 2 * pad, h = r.h + 2 * pad;
        piece.rgba.resize(static_cast<std::size_t>(w) * h * 4);
        // Inside the image but for at most `pad` columns or rows at its edges, which repeat.
        const int inX0 = std::max(0, -x0), inX1 = std::min(w, img.width - x0);
        for (int y = 0; y < h; ++y) {
            const int sy = std::clamp(y0 + y, 0, img.height - 1);
            const std::uint8_t* src = &img.rgba[static_cast<std::size_t>(sy) * img.width * 4];
            std::uint8_t* dst = &piece.rgba[static_cast<std::size_t>(y) * w * 4];
            if (inX1 > inX0) std::memcpy(dst + inX0 * 4, src + (x0 + inX0) * 4, static_cast<std::size_t>(inX1 - inX0) * 4);
            for (int x = 0; x < inX0; ++x) std::memcpy(dst + x * 4, src, 4);
            for (int x = std::max(inX1, 0); x < w; ++x) std::memcpy(dst + x * 4, src + (img.width - 1) * 4, 4);
        }
        out.pieces.push_back(std::move(piece));
    }
    return out;
}

// A frame number out of range still gives an image of the normal size, with no shapes drawn.
BakedImage bakeFrame(const SpriteDef& def, int frame, float ppu, int border, bool silhouette, bool withoutBackdrop) {
    BakedImage img;
    const int fw = framePixels(def.size.x, ppu);
    const int fh = framePixels(def.size.y, ppu);
    img.border = border;
    img.width = fw + 2 * border;
    img.height = fh + 2 * border;
    Raster r(img.width, img.height);
    if (frame >= 0 && frame < def.frameCount()) {
        Affine2 toPixels;
        // Scaled from the rounded pixel size, not from ppu, so the view exactly fills the frame:
        // 1.004 units at 100 pixels per unit is 100 pixels, and a view 50 wide is scaled by 2.
        toPixels.a = static_cast<float>(fw) / def.view.x;
        toPixels.d = static_cast<float>(fh) / def.view.y;
        toPixels.tx = static_cast<float>(border);
        toPixels.ty = static_cast<float>(border);
        const auto& shapes = def.frames[static_cast<std::size_t>(frame)];
        // The first shape is skipped only if backdropOf can stand in for it. Whoever asks for this
        // must draw those bands behind the image.
        const std::size_t first = withoutBackdrop && backdropOf(def, frame, ppu).present() ? 1 : 0;
        for (std::size_t i = first; i < shapes.size(); ++i) drawShape(r, shapes[i], toPixels);
    }
    r.toRgba8(img.rgba, silhouette);
    // Has to follow the conversion, as it copies finished pixels. Whatever the shapes drew into
    // the border is overwritten.
    extendEdges(img);
    return img;
}

}  // namespace engine
