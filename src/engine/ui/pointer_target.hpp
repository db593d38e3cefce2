#pragma once
// What the pointer router, key bindings and input scripts call on a widget. Every call here
// comes from input, so widgets report what they deliver to the input recorder.
//
// A widget can be held by several holders at once (two fingers, a finger and a key); it is
// pressed while any holder remains, so its down binding runs for the first holder and its up
// binding for the last.
#include <cstdint>

#include "engine/core/math.hpp"

namespace engine {

using HolderId = std::uint64_t;

namespace holder {
inline HolderId pointer(int id) { return (HolderId{1} << 32) | static_cast<std::uint32_t>(id); }
inline HolderId key(std::size_t bindingIndex) { return (HolderId{2} << 32) | static_cast<std::uint32_t>(bindingIndex); }
constexpr HolderId script = HolderId{3} << 32;
}  // namespace holder

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    // Takes the press of a pointer that goes down on it (buttons, toggles, sliders).
    virtual bool takesPress() const { return false; }
    // A finger sliding onto it presses it, and sliding off releases it (buttons, toggles).
    virtual bool followsPointer() const { return false; }
    // Takes a drag that starts on it or on its children (sliders, scroll views).
    virtual bool takesDrag() const { return false; }
    // Active, enabled and interactable.
    virtual bool acceptsInput() const = 0;
    virtual bool holds(HolderId who) const { (void)who; return false; }

    // Positions are screen pixels, y down.
    virtual void press(HolderId who, Vec2 screen) { (void)who; (void)screen; }
    virtual void pointerMoved(HolderId who, Vec2 screen) { (void)who; (void)screen; }
    // `click`: released over the widget.
    virtual void release(HolderId who, bool click) { (void)who; (void)click; }
    virtual void beginDrag(HolderId who, Vec2 screen) { (void)who; (void)screen; }
    virtual void drag(HolderId who, Vec2 screen) { (void)who; (void)screen; }
    virtual void endDrag(HolderId who, Vec2 screen) { (void)who; (void)screen; }
    virtual bool isDragging() const { return false; }
};

}  // namespace engine
