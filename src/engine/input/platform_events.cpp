/*
 * Holds the one queue shared by all callers, built on first use.
 */
#include "engine/input/platform_events.hpp"

namespace engine {

PlatformEventQueue& PlatformEventQueue::global() {
    static PlatformEventQueue q;
    return q;
}

}  // namespace engine
