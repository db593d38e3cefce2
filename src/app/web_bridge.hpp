#pragma once
// What the browser build tells its page (see web_bridge.cpp).

namespace app {

// The time one frame's work took (events, simulation, drawing calls), in milliseconds.
void noteFrameWork(double ms);

}  // namespace app
