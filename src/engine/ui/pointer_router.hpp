#pragma once
// Follows each finger (and the mouse) from down to up and turns it into widget events:
//  - down: the topmost touchable object under the finger takes it; the nearest widget on it or
//    above it that takes presses is pressed, and nothing under it hears of the touch;
//  - move: past a small threshold the nearest widget that takes drags (a scroll view, a slider)
//    starts dragging, and a button pressed inside a scroll view is released without a click;
//    otherwise a finger sliding off a button releases it and sliding onto one presses it;
//  - up: the pressed widget is released, with a click if the finger is still over it.
// Every finger is independent, so one can hold "left" while others tap "jump" and "shoot".
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"

namespace engine {

class UiLayout;
class PointerTarget;

class PointerRouter {
public:
    void down(const UiLayout& layout, int id, Vec2 p);
    void move(const UiLayout& layout, int id, Vec2 p);
    void up(const UiLayout& layout, int id, Vec2 p);
    // Releases every finger without clicks and ends their drags (focus lost).
    void cancelAll();
    std::size_t activeCount() const { return pointers_.size(); }
    // Screen pixels a finger must travel before a drag starts.
    void setDragThreshold(float px) { dragThreshold_ = px; }

private:
    struct Pointer {
        int id = 0;
        Vec2 start;
        Vec2 last;
        ComponentRefBase press;
        ComponentRefBase drag;
        bool dragging = false;
    };
    void handlersAt(const UiLayout& layout, int node, ComponentRefBase& press, ComponentRefBase& drag) const;
    bool over(const UiLayout& layout, const ComponentRefBase& widget, Vec2 p) const;
    void finish(const UiLayout* layout, Pointer& s, Vec2 p);

    std::vector<Pointer> pointers_;
    float dragThreshold_ = 10;
};

}  // namespace engine
