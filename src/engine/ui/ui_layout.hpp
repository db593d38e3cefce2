#pragma once
// One pass over the canvases that places every interface object on the screen. Drawing and
// touch hit tests both read its result, so a touch lands exactly on what was drawn there; it
// depends only on engine::screenSize(), so headless runs lay out and hit-test the same way.
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/painter.hpp"

namespace engine {

class GameObject;
class Canvas;
class Toggle;
class Image;
class Text;
class Button;
class ScrollRect;

struct UiNode {
    GameObject* object = nullptr;
    GameObject* canvasObject = nullptr;  // the root canvas it belongs to
    RectF rect;     // screen pixels, y down
    RectF clip;     // the part of the screen its masks leave visible
    RectF hitRect;  // touch area: rect widened by a button's hitPadding
    Vec2 scale{1, 1};  // screen pixels per canvas unit
    Image* image = nullptr;
    Text* text = nullptr;
    Button* button = nullptr;
    bool hitTarget = false;
};

RectF intersect(const RectF& a, const RectF& b);

class UiLayout {
public:
    // `canvases` in draw order; canvases inside another canvas are laid out as part of it.
    void build(const std::vector<Canvas*>& canvases, const std::vector<Toggle*>& toggles, Vec2 screen);
    // In draw order: canvases from the lowest sorting order, each parent before its children.
    const std::vector<UiNode>& nodes() const { return nodes_; }
    // The topmost node that takes a touch at `p`, or -1.
    int hitTest(Vec2 p) const;
    int indexOf(const GameObject* go) const;

private:
    struct Frame {
        Vec2 origin;  // screen pixels, y up: where the local origin (the pivot) lies
        Vec2 scale;   // screen pixels per local unit
        RectF local;  // own rectangle about the pivot, y up
        RectF clip;   // screen pixels, y down
    };
    struct PendingContent {
        GameObject* content;
        ScrollRect* scroll;
        RectF view;
    };
    void visit(GameObject& go, const Frame& parent, GameObject* canvasObject, int depth);
    bool hidden(const GameObject* go) const;

    std::vector<UiNode> nodes_;
    std::vector<const GameObject*> hidden_;
    std::vector<PendingContent> pending_;
    float screenHeight_ = 0;
};

}  // namespace engine
