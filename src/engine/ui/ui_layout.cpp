/*
 * Computes where interface objects land on the screen and answers touch queries from that result.
 * build starts a frame for each outermost active canvas, and visit walks down the tree, turning
 * anchors, pivot and scale into a pixel rectangle and adding a node per visited object. Parents
 * come before children, which drawing, hit tests, slider anchors and scrolled content rely on.
 * Node indices hold only until the next build, which clears the lists.
 */
#include "engine/ui/ui_layout.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"

namespace engine {
namespace {

// Bounds the recursion: objects nested deeper than this below a canvas are not laid out.
constexpr int kMaxDepth = 256;

struct Parts {
    RectTransform* rect = nullptr;
    CanvasScaler* scaler = nullptr;
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    Slider* slider = nullptr;
    ScrollRect* scroll = nullptr;
    bool mask = false;
    bool widget = false;
    float hitPadding = 0;  // of the widget on the object
};

// Sorts an object's components by uiKind in one pass. For the kinds kept as pointers the first
// enabled one wins, except that a RectTransform is taken even when disabled.
Parts gather(const GameObject& go) {
    Parts p;
    for (const auto& c : go.components()) {
        auto* part = dynamic_cast<UiPart*>(c.get());
        if (!part) continue;
        UiPart::Kind k = part->uiKind();
        if (k == UiPart::Kind::RectTransform) {
            if (!p.rect) p.rect = static_cast<RectTransform*>(part);
            continue;
        }
        if (!c->enabled()) continue;
        switch (k) {
            case UiPart::Kind::CanvasScaler: if (!p.scaler) p.scaler = static_cast<CanvasScaler*>(part); break;
            case UiPart::Kind::RectMask: p.mask = true; break;
            case UiPart::Kind::Image: if (!p.image) p.image = static_cast<Image*>(part); break;
            case UiPart::Kind::Text: if (!p.text) p.text = static_cast<Text*>(part); break;
            case UiPart::Kind::Button:
                if (!p.button) {
                    p.button = static_cast<Button*>(part);
                    p.hitPadding = std::max(p.hitPadding, p.button->hitPadding);
                }
                p.widget = true;
                break;
            case UiPart::Kind::Toggle:
                // A toggle leaves no pointer here, only its padding and the widget mark. The
                // largest padding among the object's widgets wins.
                p.hitPadding = std::max(p.hitPadding, static_cast<Toggle*>(part)->hitPadding);
                p.widget = true;
                break;
            case UiPart::Kind::Slider:
                if (!p.slider) {
                    p.slider = static_cast<Slider*>(part);
                    p.hitPadding = std::max(p.hitPadding, p.slider->hitPadding);
                }
                p.widget = true;
                break;
            case UiPart::Kind::ScrollRect:
                if (!p.scroll) p.scroll = static_cast<ScrollRect*>(part);
                p.widget = true;
                break;
            default: break;
        }
    }
    return p;
}

// Only an active outer canvas counts: under one whose component is disabled, this canvas is laid
// out as a root.
bool insideOtherCanvas(const Canvas& c) {
    for (GameObject* o = c.gameObject().parent(); o; o = o->parent()) {
        if (Canvas* outer = o->getComponent<Canvas>(); outer && outer->isActiveAndEnabled()) return true;
    }
    return false;
}

RectTransform* rectOf(const ObjectRef& ref) {
    GameObject* go = ref.get();
    return go ? go->getComponent<RectTransform>() : nullptr;
}

}  // namespace

RectF intersect(const RectF& a, const RectF& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that merely touch or do not meet give zero width and height, never negative
    // sizes.
    if (!(x1 > x0) || !(y1 > y0)) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool UiLayout::hidden(const GameObject* go) const {
    return std::find(hidden_.begin(), hidden_.end(), go) != hidden_.end();
}

void UiLayout::build(const std::vector<Canvas*>& canvases, const std::vector<Toggle*>& toggles, Vec2 screen) {
    nodes_.clear();
    hidden_.clear();
    pending_.clear();
    screenHeight_ = screen.y;
    // The graphic of a toggle that is off gets no node, and neither does anything below it.
    for (const Toggle* t : toggles) {
        if (!t->isOn && t->graphic) hidden_.push_back(t->graphic.get());
    }
    for (Canvas* c : canvases) {
        if (!c->isActiveAndEnabled() || insideOtherCanvas(*c)) continue;
        GameObject& go = c->gameObject();
        auto* scaler = go.getComponent<CanvasScaler>();
        float sf = scaler && scaler->enabled() ? scaler->scaleFactor(screen) : 1.0f;
        // The canvas size in its own units: 1920 pixels at a scale factor of 1.5 is 1280 units.
        float w = screen.x / sf, h = screen.y / sf;
        // The canvas fills the screen whatever its own rectangle or transform say.
        Frame root;
        root.origin = {screen.x * 0.5f, screen.y * 0.5f};
        root.scale = {sf, sf};
        root.local = {-w * 0.5f, -h * 0.5f, w, h};
        root.clip = {0, 0, screen.x, screen.y};
        visit(go, root, &go, -1);
    }
}

void UiLayout::visit(GameObject& go, const Frame& parent, GameObject* canvasObject, int depth) {
    if (!go.activeInHierarchy() || depth > kMaxDepth || hidden(&go)) return;
    Parts p = gather(go);
    Frame f;
    if (depth < 0) {
        f = parent;  // the canvas itself: its frame is the screen's
    } else {
        // Without a RectTransform an object spans its parent's rectangle, with the pivot in the
        // middle.
        Vec2 aMin{0, 0}, aMax{1, 1}, pivot{0.5f, 0.5f}, pos{0, 0}, delta{0, 0};
        if (p.rect) {
            aMin = p.rect->anchorMin;
            aMax = p.rect->anchorMax;
            pivot = p.rect->pivot;
            pos = p.rect->anchoredPosition;
            delta = p.rect->sizeDelta;
        }
        const RectF& P = parent.local;
        Vec2 lo{P.x + aMin.x * P.w, P.y + aMin.y * P.h};
        Vec2 hi{P.x + aMax.x * P.w, P.y + aMax.y * P.h};
        // sizeDelta adds to the span between the anchors: in a parent 200 wide, anchors 0 and 1
        // with a delta of -20 give 180; with both anchors at 0.5 the span is 0 and the delta alone
        // is the size.
        Vec2 size{std::max(0.0f, hi.x - lo.x + delta.x), std::max(0.0f, hi.y - lo.y + delta.y)};
        Vec2 ref{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
        Vec3 lp = go.transform().localPosition();
        Vec3 ls = go.transform().localScale();
        Vec2 at{ref.x + pos.x + lp.x, ref.y + pos.y + lp.y};
        f.origin = {parent.origin.x + at.x * parent.scale.x, parent.origin.y + at.y * parent.scale.y};
        f.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
        f.local = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        f.clip = parent.clip;
    }

    // A negative scale swaps the edges, hence min, max and fabs. The y axis flips here: on a
    // screen 600 high, edges 100 and 200 above the bottom give a top of 400 and a height of 100.
    float xa = f.origin.x + f.local.x * f.scale.x, xb = f.origin.x + (f.local.x + f.local.w) * f.scale.x;
    float ya = f.origin.y + f.local.y * f.scale.y, yb = f.origin.y + (f.local.y + f.local.h) * f.scale.y;
    RectF rect{std::min(xa, xb), screenHeight_ - std::max(ya, yb), std::fabs(xb - xa), std::fabs(yb - ya)};

    // If a scroll view placed earlier in this build named this object as its content, slides it
    // sideways. With a view 300 wide, content 500 wide and position 0.25, the range is 200, so the
    // content's left edge goes 50 pixels left of the view's. Narrower content has range 0 and sits
    // at the view's left edge.
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        if (pending_[i].content != &go) continue;
        const PendingContent pc = pending_[i];
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        float range = std::max(0.0f, rect.w - pc.view.w);
        float dx = pc.view.x - pc.scroll->horizontalNormalizedPosition * range - rect.x;
        if (std::isfinite(dx)) {
            // The origin moves together with the rectangle so that the children follow.
            f.origin.x += dx;
            rect.x += dx;
        }
        pc.scroll->setLayoutWidths(pc.view.w, rect.w);
        break;
    }

    UiNode n;
    n.object = &go;
    n.canvasObject = canvasObject;
    n.rect = rect;
    n.clip = f.clip;
    n.hitRect = rect;
    n.scale = {std::fabs(f.scale.x), std::fabs(f.scale.y)};
    n.image = p.image;
    n.text = p.text;
    n.button = p.button;
    // Widgets take touches regardless of raycastTarget; an image needs it set and a colour that is
    // not fully transparent.
    n.hitTarget = p.widget || (p.image && p.image->raycastTarget && p.image->color.a > 0) ||
                  (p.text && p.text->raycastTarget);
    if (p.hitPadding > 0 && std::isfinite(p.hitPadding)) {
        float px = p.hitPadding * n.scale.x, py = p.hitPadding * n.scale.y;
        n.hitRect = {rect.x - px, rect.y - py, rect.w + 2 * px, rect.h + 2 * py};
    }
    nodes_.push_back(n);
    if (p.rect) p.rect->setScreenRect(rect);

    if (p.slider) {
        p.slider->setLayoutRect(rect);
        float t = p.slider->normalizedValue();
        // Drives the anchors before the children are placed, so the fill and handle show this frame's value.
        if (RectTransform* fill = rectOf(p.slider->fillRect)) fill->anchorMax.x = t;
        if (RectTransform* handle = rectOf(p.slider->handleRect)) handle->anchorMin.x = handle->anchorMax.x = t;
    }
    if (p.scroll) {
        // Picked up when the walk reaches the content, which therefore has to come after this
        // object.
        if (GameObject* content = p.scroll->content.get()) pending_.push_back(PendingContent{content, p.scroll, rect});
    }

    Frame child = f;
    // A mask clips the children, not its own object, whose node is already stored.
    if (p.mask) child.clip = intersect(f.clip, rect);
    const auto& kids = go.transform().children();
    for (std::size_t i = 0; i < kids.size(); ++i) visit(*kids[i], child, canvasObject, depth < 0 ? 0 : depth + 1);
}

int UiLayout::hitTest(Vec2 p) const {
    // Goes backwards because later nodes are drawn on top. The clip must contain the point as well
    // as the padded touch area, so padding does not reach past a mask.
    for (std::size_t i = nodes_.size(); i-- > 0;) {
        const UiNode& n = nodes_[i];
        if (n.hitTarget && n.clip.contains(p) && n.hitRect.contains(p)) return static_cast<int>(i);
    }
    return -1;
}

int UiLayout::indexOf(const GameObject* go) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].object == go) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
