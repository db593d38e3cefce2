#pragma once
// Drawing in screen pixels, for everything drawn over the world: interface canvases and
// immediate-mode labels. The front end implements it on SDL; headless runs without a
// screenshot draw nothing. Overlays register once and are drawn in order after the world.
#include <functional>
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/math.hpp"

namespace engine {

class World;

struct RectF {
    float x = 0, y = 0, w = 0, h = 0;  // top-left origin, y down, pixels
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    float sizePx = 32;
    Color color{1, 1, 1, 1};
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
    bool wrap = true;
    Color outline{0, 0, 0, 0};  // alpha 0 = no outline
};

class Painter {
public:
    virtual ~Painter() = default;
    virtual Vec2 screenSize() const = 0;
    virtual void fillRect(const RectF& r, Color c) = 0;
    virtual void fillRoundedRect(const RectF& r, float radius, Color c) { (void)radius; fillRect(r, c); }
    // A sprite frame stretched over the rectangle, tinted; `addColor` as on world sprites.
    virtual void drawSprite(const SpriteRef& sprite, int frame, const RectF& r, Color tint, Color addColor,
                            float rotationDeg = 0) = 0;
    // UTF-8 text laid out in the box; Latin and Chinese glyphs mixed.
    virtual void drawText(const std::string& utf8, const RectF& box, const TextStyle& style) = 0;
    virtual Vec2 measureText(const std::string& utf8, const TextStyle& style) = 0;
};

using OverlayDrawer = std::function<void(World&, Painter&)>;
// Lower order draws first. Canvases use 100, immediate-mode labels 200, full-screen adverts 300.
void registerOverlay(int order, OverlayDrawer drawer);
void drawOverlays(World& world, Painter& painter);

}  // namespace engine
