#pragma once
// One widget-level input event, as the input module delivers it and as input scripts and
// recordings write it: "FRAME down NAME", "FRAME up NAME", "FRAME click NAME",
// "FRAME set VALUE NAME", "FRAME begindrag NAME", "FRAME enddrag NAME", "FRAME back".
#include <string>

namespace engine {

struct InputEvent {
    enum class Kind {
        Down,       // a button goes down
        Up,         // a button is released without a click (the finger slid off)
        Click,      // a held button or toggle is released over it; a tap when nothing holds it
        Set,        // a slider's value or a scroll view's position set by a finger
        BeginDrag,  // a drag on a scroll view begins
        EndDrag,
        Back,       // the device back key
    };
    Kind kind = Kind::Click;
    std::string object;  // name of the widget's object; empty for Back
    float value = 0;     // Set only
};

const char* inputEventWord(InputEvent::Kind kind);
// The word of a script line to its kind; false when it is not one.
bool inputEventKind(const std::string& word, InputEvent::Kind& out);

}  // namespace engine
