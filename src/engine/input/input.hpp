#pragma once
// What game code may poll about input in the current frame. Everything else reaches the game
// through the on-screen widgets' bindings. These read the running world's input module (and
// create it on first use, so from then on nothing is missed).
namespace engine {

struct Input {
    // The device back key (escape) went down in this frame.
    static bool backKeyDown();
    // The window lost focus or the app went to the background in this frame.
    static bool focusLostThisFrame();
    static bool focusGainedThisFrame();
    // The window was asked to close.
    static bool quitRequested();
};

}  // namespace engine
