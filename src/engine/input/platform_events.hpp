#pragma once
// Raw events from the platform (window, touch, mouse, keys, gamepad), queued by the front end
// and drained by the input module at the start of each frame. Positions are screen pixels.
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace engine {

struct PlatformEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        KeyDown,    // key: a key or gamepad button name, such as "Left", "Space", "Pad A"
        KeyUp,
        Back,       // the device back key (escape)
        FocusLost,  // window lost focus or the app went to the background
        FocusGained,
        Quit,
    } kind;
    int pointerId = 0;  // mouse is 0; touches count from 1
    Vec2 position{};
    std::string key;
};

class PlatformEventQueue {
public:
    void push(PlatformEvent e) { events_.push_back(std::move(e)); }
    // Hands over everything queued since the last call.
    std::vector<PlatformEvent> drain() {
        std::vector<PlatformEvent> out;
        out.swap(events_);
        return out;
    }
    // The same, into `out` (emptied first), trading buffers so that draining every frame
    // allocates nothing once both have grown.
    void drainInto(std::vector<PlatformEvent>& out) {
        out.clear();
        out.swap(events_);
    }
    bool empty() const { return events_.empty(); }
    void clear() { events_.clear(); }

    static PlatformEventQueue& global();

private:
    std::vector<PlatformEvent> events_;
};

}  // namespace engine
