#pragma once
// Turns SDL events into the engine's platform events. Mouse is pointer 0, each finger a pointer
// from 1 up (the lowest free number while it touches); positions are drawable pixels. Keys and
// gamepad buttons become KeyDown / KeyUp with readable names ("Left", "Space", "Z", "Escape",
// "Pad A", "Pad Left", "Pad Start"); the left stick reads as the pad's arrows. Escape and the
// pad's Back button also send Back. Losing focus or going to the background sends FocusLost.
#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/platform_events.hpp"

namespace engine {

class SdlEventTranslator {
public:
    static constexpr int kMaxFingers = 10;

    ~SdlEventTranslator();

    // Window size in screen coordinates and the drawable size in pixels (they differ on
    // high-density screens).
    void setSizes(int windowW, int windowH, int drawableW, int drawableH);
    void translate(const SDL_Event& e, PlatformEventQueue& out);

    static std::string keyName(SDL_Keycode key);
    static std::string padButtonName(Uint8 button);

private:
    int fingerSlot(SDL_FingerID id, bool create);
    void stick(int axis, Sint16 value, PlatformEventQueue& out);
    void key(bool down, const std::string& name, PlatformEventQueue& out);

    float scaleX_ = 1, scaleY_ = 1;
    float drawW_ = 1280, drawH_ = 720;
    SDL_FingerID fingers_[kMaxFingers] = {};
    bool fingerUsed_[kMaxFingers] = {};
    bool stickHeld_[4] = {};  // left, right, up, down
    std::vector<SDL_GameController*> pads_;
};

}  // namespace engine
