/*
 * Keeps one record per finger that is down and turns its positions into calls on widgets. down
 * picks the press and drag candidates through handlersAt, move either drags or slides the press
 * from widget to widget, and up and cancelAll both end in finish. Widgets are kept as references
 * and resolved through targetOf, which gives null when there is nothing left to call.
 */
#include "engine/ui/pointer_router.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/pointer_target.hpp"
#include "engine/ui/ui_layout.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {
namespace {

PointerTarget* targetOf(const ComponentRefBase& ref) {
    Component* c = ref.getBase();
    if (!c) return nullptr;
    auto* part = dynamic_cast<UiPart*>(c);
    return part ? part->pointerTarget() : nullptr;
}

bool same(const ComponentRefBase& a, const ComponentRefBase& b) { return a.getBase() == b.getBase(); }

}  // namespace

// The two slots are filled independently on the way up to the canvas object, so a button inside a
// scroll view gives the button as press and the scroll view as drag.
void PointerRouter::handlersAt(const UiLayout& layout, int node, ComponentRefBase& press, ComponentRefBase& drag) const {
    press = ComponentRefBase();
    drag = ComponentRefBase();
    if (node < 0) return;
    const UiNode& n = layout.nodes()[static_cast<std::size_t>(node)];
    for (GameObject* o = n.object; o; o = o->parent()) {
        for (const auto& c : o->components()) {
            // acceptsInput is not asked here, so an enabled button that is not interactable is
            // still picked and keeps the press from widgets above it.
            if (!c->isActiveAndEnabled()) continue;
            auto* part = dynamic_cast<UiPart*>(c.get());
            PointerTarget* t = part ? part->pointerTarget() : nullptr;
            if (!t) continue;
            if (t->takesPress() && !press.getBase()) press = ComponentRefBase(c.get());
            if (t->takesDrag() && !drag.getBase()) drag = ComponentRefBase(c.get());
        }
        if (o == n.canvasObject || (press.getBase() && drag.getBase())) break;
    }
}

bool PointerRouter::over(const UiLayout& layout, const ComponentRefBase& widget, Vec2 p) const {
    Component* c = widget.getBase();
    if (!c) return false;
    int i = layout.indexOf(&c->gameObject());
    if (i < 0) return false;
    const UiNode& n = layout.nodes()[static_cast<std::size_t>(i)];
    // The clip is tested too, so letting go over a part that is cut away gives no click.
    return n.clip.contains(p) && n.hitRect.contains(p);
}

void PointerRouter::down(const UiLayout& layout, int id, Vec2 p) {
    for (std::size_t i = 0; i < pointers_.size(); ++i) {
        if (pointers_[i].id == id) {  // its up was lost: finish it where it was last seen
            up(layout, id, pointers_[i].last);
            break;
        }
    }
    Pointer s;
    s.id = id;
    s.start = s.last = p;
    handlersAt(layout, layout.hitTest(p), s.press, s.drag);
    // Stored before press runs, so a handler that calls back into the router finds this pointer.
    // The target comes from the local copy, which a growing vector cannot move.
    pointers_.push_back(s);
    if (PointerTarget* t = targetOf(s.press)) t->press(holder::pointer(id), p);
}

void PointerRouter::move(const UiLayout& layout, int id, Vec2 p) {
    Pointer* found = nullptr;
    for (auto& s : pointers_) {
        if (s.id == id) found = &s;
    }
    if (!found) return;  // a mouse moving with no button held
    const HolderId who = holder::pointer(id);
    found->last = p;
    PointerTarget* drag = targetOf(found->drag);
    if (found->dragging) {
        // A widget may have stopped by itself, as ScrollRect does when disabled. The finger stays
        // in dragging mode all the same and presses nothing until it is lifted.
        if (drag && drag->isDragging()) drag->drag(who, p);
        return;
    }
    PointerTarget* press = targetOf(found->press);
    if (drag && drag->acceptsInput() && distance(p, found->start) >= dragThreshold_) {
        // A widget that is both press and drag target keeps its press; a different one is let go
        // without a click.
        if (press && !same(found->press, found->drag)) {
            press->release(who, false);
            found->press = ComponentRefBase();
        }
        found->dragging = true;
        // Begins at the start point so the travel up to the threshold is not lost: from x 100 to
        // 112, the drag call below moves a ScrollRect by the full 12 pixels.
        drag->beginDrag(who, found->start);
        // Handlers may have changed the widgets; look again.
        if (PointerTarget* d = targetOf(found->drag); d && d->isDragging()) d->drag(who, p);
        return;
    }
    if (press) {
        press->pointerMoved(who, p);
        if (!press->followsPointer()) return;  // a slider keeps its finger
    }
    ComponentRefBase nextPress, nextDrag;
    handlersAt(layout, layout.hitTest(p), nextPress, nextDrag);
    PointerTarget* next = targetOf(nextPress);
    // A widget that does not follow the pointer can be pressed only by down, so sliding onto it
    // counts as reaching nothing.
    if (next && !next->followsPointer()) {
        next = nullptr;
        nextPress = ComponentRefBase();
    }
    // Handlers run below may move things; `found` stays valid as no pointer is added or removed.
    if (!same(nextPress, found->press)) {
        if (press) press->release(who, false);
        found->press = nextPress;
        found->drag = nextDrag;
        // The drag threshold is measured afresh from the point where the press changed.
        found->start = p;
    }
    // Also presses the same widget anew if it dropped this holder meanwhile, as a button does when
    // disabled and enabled again.
    if (next && !next->holds(who)) next->press(who, p);
}

void PointerRouter::finish(const UiLayout* layout, Pointer& s, Vec2 p) {
    const HolderId who = holder::pointer(s.id);
    if (s.dragging) {
        if (PointerTarget* d = targetOf(s.drag); d && d->isDragging()) d->endDrag(who, p);
    }
    // A null layout, passed by cancelAll, makes the click flag false without testing the position.
    if (PointerTarget* t = targetOf(s.press)) t->release(who, layout && over(*layout, s.press, p));
}

void PointerRouter::up(const UiLayout& layout, int id, Vec2 p) {
    for (std::size_t i = 0; i < pointers_.size(); ++i) {
        if (pointers_[i].id != id) continue;
        Pointer s = pointers_[i];
        // Copied and erased before finish, so handlers that call back into the router cannot upset
        // this index or end the pointer twice.
        pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(i));
        finish(&layout, s, p);
        return;
    }
}

void PointerRouter::cancelAll() {
    std::vector<Pointer> all;
    all.swap(pointers_);
    for (auto& s : all) finish(nullptr, s, s.last);
}

}  // namespace engine
