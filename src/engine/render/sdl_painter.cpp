/*
 * Turns overlay calls in screen pixels into textured quads for the renderer's batcher. Plain
 * shapes are tinted quads of the atlas's white and disc regions, sprites go out piece by piece
 * from their baked frame, and text comes as whole textures from the text cache. Blending is turned
 * off only around single sprite pieces and turned on again at once, because the other methods set
 * no blend mode themselves.
 */
#include "engine/render/sdl_painter.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/renderer.hpp"

namespace engine {
namespace {

// The negated test also sends NaN to 0, which the cast could not convert. Adding 0.5 rounds to
// nearest: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t toByte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}
SDL_Color toSdl(Color c) { return SDL_Color{toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

void rectQuad(Renderer& r, SDL_Texture* tex, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
              float v1, SDL_Color col) {
    if (r.snapsToPixels()) {  // see Renderer: whole pixels keep neighbouring quads touching
        x0 = std::round(x0);
        y0 = std::round(y0);
        x1 = std::round(x1);
        y1 = std::round(y1);
    }
    // Drops empty, inverted and NaN rectangles. After snapping this includes slivers: 10.1 to 10.4
    // rounds to 10 to 10 and draws nothing.
    if (!(x1 > x0) || !(y1 > y0)) return;
    Batcher& b = r.batcher();
    const SDL_Vertex v[4] = {{{x0, y0}, col, {u0, v0}}, {{x1, y0}, col, {u1, v0}}, {{x1, y1}, col, {u1, v1}},
                             {{x0, y1}, col, {u0, v1}}};
    b.quad(tex, v);
}

// One pixel of outline per 12 of text size, at least 1: 30 px gives 2, 8 px gives 1. A fully
// transparent outline colour gives 0.
int outlineFor(const TextStyle& s, int px) { return s.outline.a > 0 ? std::max(1, px / 12) : 0; }

}  // namespace

Vec2 SdlPainter::screenSize() const { return r_.outputSize(); }

void SdlPainter::fillRect(const RectF& r, Color c) {
    const AtlasRegion& w = r_.sprites().white();
    rectQuad(r_, w.texture, r.x, r.y, r.x + r.w, r.y + r.h, w.u0, w.v0, w.u1, w.v1, toSdl(c));
}

void SdlPainter::fillRoundedRect(const RectF& r, float radius, Color c) {
    // Corners may not overlap, so a 100 x 20 box with radius 15 gets 10. Then y1 equals y2 and
    // rectQuad drops the two side strips.
    float rad = std::min({radius, r.w * 0.5f, r.h * 0.5f});
    if (!(rad >= 1)) return fillRect(r, c);
    const AtlasRegion& w = r_.sprites().white();
    const AtlasRegion& d = r_.sprites().disc();
    const SDL_Color col = toSdl(c);
    const float um = (d.u0 + d.u1) * 0.5f, vm = (d.v0 + d.v1) * 0.5f;
    const float x0 = r.x, x1 = r.x + rad, x2 = r.x + r.w - rad, x3 = r.x + r.w;
    const float y0 = r.y, y1 = r.y + rad, y2 = r.y + r.h - rad, y3 = r.y + r.h;
    rectQuad(r_, d.texture, x0, y0, x1, y1, d.u0, d.v0, um, vm, col);
    rectQuad(r_, d.texture, x2, y0, x3, y1, um, d.v0, d.u1, vm, col);
    rectQuad(r_, d.texture, x2, y2, x3, y3, um, vm, d.u1, d.v1, col);
    rectQuad(r_, d.texture, x0, y2, x1, y3, d.u0, vm, um, d.v1, col);
    // A full-height middle column and two side strips fill what the corners leave. None of the
    // seven quads overlap, so a translucent colour is not blended twice.
    rectQuad(r_, w.texture, x1, y0, x2, y3, w.u0, w.v0, w.u1, w.v1, col);
    rectQuad(r_, w.texture, x0, y1, x1, y2, w.u0, w.v0, w.u1, w.v1, col);
    rectQuad(r_, w.texture, x2, y1, x3, y2, w.u0, w.v0, w.u1, w.v1, col);
}

void SdlPainter::drawSprite(const SpriteRef& sprite, int frame, const RectF& r, Color tint, Color addColor,
                            float rotationDeg) {
    if (sprite.name.empty()) return;
    BakedSprite* baked = r_.sprites().get(sprite.name);
    if (!baked->ok || baked->frames.empty()) return;
    const int f = baked->clampFrame(frame);
    const BakedFrame& bf = baked->frames[static_cast<std::size_t>(f)];
    const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f, hw = r.w * 0.5f, hh = r.h * 0.5f;
    const float cs = std::cos(rotationDeg * kDegToRad), sn = std::sin(rotationDeg * kDegToRad);
    // Counter-clockwise on screen, as in the world.
    auto corner = [&](float lx, float ly) { return SDL_FPoint{cx + lx * cs + ly * sn, cy - lx * sn + ly * cs}; };
    // At 90 degrees cs is 0 and sn is 1, so the middle of the right edge (hw, 0) lands at (cx, cy
    // - hw), straight above the centre.
    const SDL_FPoint frameCorners[4] = {corner(-hw, -hh), corner(hw, -hh), corner(hw, hh), corner(-hw, hh)};
    const float a = clampf(addColor.a, 0, 1);
    const AtlasRegion* flash = a > 0.002f ? &r_.sprites().silhouette(*baked, f) : nullptr;
    // The flash fades with the sprite: strength 0.5 on a tint of alpha 0.5 is drawn at 0.25.
    const SDL_Color fc = toSdl({addColor.r, addColor.g, addColor.b, a * clampf(tint.a, 0, 1)});
    Batcher& batch = r_.batcher();
    for (const FramePiece& piece : bf.pieces) {
        SDL_FPoint p[4];
        pieceCorners(frameCorners, piece, p);
        const AtlasRegion& img = piece.image;
        SDL_Color col[4];
        for (int i = 0; i < 4; ++i) {
            const Color& k = piece.corner[i];
            col[i] = toSdl({tint.r * k.r, tint.g * k.g, tint.b * k.b, tint.a * k.a});
        }
        SDL_Vertex v[4] = {{p[0], col[0], {img.u0, img.v0}}, {p[1], col[1], {img.u1, img.v0}},
                           {p[2], col[2], {img.u1, img.v1}}, {p[3], col[3], {img.u0, img.v1}}};
        // Decided for each piece, since the tint and the placed corners count as well as the
        // piece. Blending must be back on before the flash quad, which is usually translucent.
        batch.setBlend(!drawsUnblended(piece, tint, p));
        batch.quad(img.texture, v);
        batch.setBlend(true);
        if (flash) {
            const AtlasRegion s = pieceRegion(*flash, piece);
            SDL_Vertex fv[4] = {{p[0], fc, {s.u0, s.v0}}, {p[1], fc, {s.u1, s.v0}}, {p[2], fc, {s.u1, s.v1}},
                                {p[3], fc, {s.u0, s.v1}}};
            batch.quad(s.texture, fv);
        }
    }
}

void SdlPainter::drawText(const std::string& utf8, const RectF& box, const TextStyle& style) {
    if (utf8.empty()) return;
    const int px = static_cast<int>(std::lround(clampf(style.sizePx, 4, 512)));
    const int wrap = style.wrap && box.w >= 1 ? static_cast<int>(box.w) : 0;
    // The size and outline must be worked out as in measureText, or the measured and the drawn
    // text would differ. A wrap of 0 means a single unbroken width.
    const TextBlock& b = r_.text().get(utf8, px, style.bold, wrap, style.align, outlineFor(style, px));
    if (!b.fill) return;
    // Alignment uses the size without the margin, which is taken off again below. A block 64 wide
    // with margin 2, centred in a box at 100 of width 200, has cw 60: x is 170, and the quad
    // starts at 168.
    const float cw = static_cast<float>(b.width - 2 * b.margin), ch = static_cast<float>(b.height - 2 * b.margin);
    float x = style.align == TextAlign::Left     ? box.x
              : style.align == TextAlign::Center ? box.x + (box.w - cw) * 0.5f
                                                 : box.x + box.w - cw;
    float y = style.valign == TextVAlign::Top      ? box.y
              : style.valign == TextVAlign::Middle ? box.y + (box.h - ch) * 0.5f
                                                   : box.y + box.h - ch;
    // Whole pixels keep glyphs sharp.
    x = std::round(x) - static_cast<float>(b.margin);
    y = std::round(y) - static_cast<float>(b.margin);
    const float w = static_cast<float>(b.width), h = static_cast<float>(b.height);
    // The outline goes first so that the fill covers its inner part.
    if (b.outline) rectQuad(r_, b.outline, x, y, x + w, y + h, 0, 0, 1, 1, toSdl(style.outline));
    rectQuad(r_, b.fill, x, y, x + w, y + h, 0, 0, 1, 1, toSdl(style.color));
}

// Measures without wrapping, so text that drawText wraps to its box can come out narrower and
// taller than this.
Vec2 SdlPainter::measureText(const std::string& utf8, const TextStyle& style) {
    if (utf8.empty()) return {0, 0};
    const int px = static_cast<int>(std::lround(clampf(style.sizePx, 4, 512)));
    const TextBlock& b = r_.text().get(utf8, px, style.bold, 0, style.align, outlineFor(style, px));
    return {static_cast<float>(b.width - 2 * b.margin), static_cast<float>(b.height - 2 * b.margin)};
}

}  // namespace engine
