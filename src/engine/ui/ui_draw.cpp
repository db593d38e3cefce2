// Draws the laid-out canvases through the painter, as the overlay at order 100.
#include <cmath>

#include "engine/render/painter.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "engine/core/utf8.hpp"

namespace engine {
namespace {

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The negated tests make a NaN size count as empty as well.
bool empty(const RectF& r) { return !(r.w > 0) || !(r.h > 0); }

void drawImage(Painter& painter, const Image& image, const UiNode& n, Color tint) {
    Color c = times(image.color, tint);
    if (!(c.a > 0)) return;
    // A fill amount that is not a finite number counts as full.
    float fill = std::isfinite(image.fillAmount) ? clampf(image.fillAmount, 0, 1) : 1;
    if (!(fill > 0)) return;
    RectF r = n.rect;
    // Shortens from the right: an image 200 pixels wide at fill 0.25 becomes 50 wide with its left
    // edge in place.
    r.w *= fill;
    if (image.sprite.empty()) {
        r = intersect(r, n.clip);
        if (empty(r)) return;
        float radius = image.cornerRadius * n.scale.y;
        if (radius > 0 && std::isfinite(radius)) painter.fillRoundedRect(r, radius, c);
        else painter.fillRect(r, c);
        return;
    }
    if (empty(intersect(r, n.clip))) return;
    painter.drawSprite(image.sprite, image.frame, r, c, Color{1, 1, 1, 0});
}

void drawLabel(Painter& painter, const Text& text, const UiNode& n, Color tint, std::string& scratch) {
    if (text.text.empty()) return;
    Color c = times(text.color, tint);
    if (!(c.a > 0)) return;
    TextStyle s;
    s.sizePx = text.fontSize * n.scale.y;
    // Text under one pixel, or with a NaN or infinite size, is skipped; very large sizes are
    // capped at 2000.
    if (!(s.sizePx >= 1) || !std::isfinite(s.sizePx)) return;
    if (s.sizePx > 2000) s.sizePx = 2000;
    if (empty(intersect(n.rect, n.clip))) return;
    s.color = c;
    s.align = horizontalAlign(text.alignment);
    s.valign = verticalAlign(text.alignment);
    s.bold = text.bold;
    s.wrap = text.wrap;
    s.outline = text.outline;
    // The outline keeps its own colour but fades with the button's tint: alpha 0.8 under a tint
    // alpha of 0.5 gives 0.4.
    s.outline.a *= tint.a;
    if (isValidUtf8(text.text)) {
        painter.drawText(text.text, n.rect, s);
    } else {
        // The cleaned text goes into the scratch buffer, leaving the component's own text as it
        // was.
        sanitizeUtf8(text.text, scratch);
        painter.drawText(scratch, n.rect, s);
    }
}

void drawCanvases(World& world, Painter& painter) {
    if (auto* ui = world.subsystem<UiSystem>()) ui->draw(painter);
}

const bool registered = (registerOverlay(100, &drawCanvases), true);

}  // namespace

// Walks the nodes in layout order, so later nodes paint over earlier ones. A button's state tint
// colours the image and text on its own object, not those of its children.
void UiSystem::draw(Painter& painter) {
    const UiLayout& l = layout();
    for (const UiNode& n : l.nodes()) {
        Color tint{1, 1, 1, 1};
        if (n.button) tint = n.button->stateTint();
        if (n.image) drawImage(painter, *n.image, n, tint);
        if (n.text) drawLabel(painter, *n.text, n, tint, scratch_);
    }
}

}  // namespace engine
