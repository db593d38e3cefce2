/*
 * Maps one SDL event at a time onto platform events pushed to the caller's queue. Keys, pad
 * buttons and stick directions share one key helper, while mouse and touch become pointers scaled
 * by what setSizes stored. State carries over between calls: which finger owns which slot, which
 * stick directions are held and which controllers are open. One translator therefore has to see
 * the whole event stream, releases included.
 */
#include "engine/platform/sdl_events.hpp"

#include <algorithm>

namespace engine {
namespace {
constexpr Sint16 kStickPress = 16000;    // about half way
constexpr Sint16 kStickRelease = 10000;  // a little hysteresis so a stick at the edge does not flicker
// These match the D-pad names from padButtonName, so a listener cannot tell stick from D-pad.
const char* const kStickNames[4] = {"Pad Left", "Pad Right", "Pad Up", "Pad Down"};

PlatformEvent make(PlatformEvent::Kind kind) {
    PlatformEvent e{PlatformEvent::Kind::Quit, 0, {}, {}};
    e.kind = kind;
    return e;
}
}  // namespace

SdlEventTranslator::~SdlEventTranslator() {
    for (SDL_GameController* p : pads_) SDL_GameControllerClose(p);
}

// Sizes of zero or less leave the previous scales in place, which also avoids dividing by zero. A
// 1280-wide window with a 2560-wide drawable gives scaleX_ = 2, so a click at x = 100 is reported
// at 200.
void SdlEventTranslator::setSizes(int windowW, int windowH, int drawableW, int drawableH) {
    if (windowW > 0 && windowH > 0 && drawableW > 0 && drawableH > 0) {
        scaleX_ = static_cast<float>(drawableW) / static_cast<float>(windowW);
        scaleY_ = static_cast<float>(drawableH) / static_cast<float>(windowH);
        drawW_ = static_cast<float>(drawableW);
        drawH_ = static_cast<float>(drawableH);
    }
}

std::string SdlEventTranslator::keyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_SPACE: return "Space";
        case SDLK_ESCAPE: return "Escape";
        case SDLK_RETURN: return "Return";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_TAB: return "Tab";
        case SDLK_LSHIFT: return "Left Shift";
        case SDLK_RSHIFT: return "Right Shift";
        case SDLK_LCTRL: return "Left Ctrl";
        case SDLK_RCTRL: return "Right Ctrl";
        // Sharing this name makes translate send Back for this key as well.
        case SDLK_AC_BACK: return "Escape";  // a phone's back key
        default: break;
    }
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    // SDL returns an empty name for a key it does not know, and key() then drops the event.
    const char* n = SDL_GetKeyName(key);
    return n ? std::string(n) : std::string();
}

std::string SdlEventTranslator::padButtonName(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_A: return "Pad A";
        case SDL_CONTROLLER_BUTTON_B: return "Pad B";
        case SDL_CONTROLLER_BUTTON_X: return "Pad X";
        case SDL_CONTROLLER_BUTTON_Y: return "Pad Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Pad Back";
        case SDL_CONTROLLER_BUTTON_START: return "Pad Start";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Pad L";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Pad R";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Pad Left";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Pad Right";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Pad Up";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Pad Down";
        // Unlisted buttons stay distinct by number: 7 becomes "Pad 7".
        default: return "Pad " + std::to_string(static_cast<int>(b));
    }
}

// Searches for the finger's current slot first, so a repeated touch-down reuses it instead of
// taking a second one.
int SdlEventTranslator::fingerSlot(SDL_FingerID id, bool create) {
    for (int i = 0; i < kMaxFingers; ++i) {
        if (fingerUsed_[i] && fingers_[i] == id) return i;
    }
    if (!create) return -1;
    // The lowest free slot wins: with slots 0 and 1 taken, lifting the finger in 0 lets the next
    // new finger take 0.
    for (int i = 0; i < kMaxFingers; ++i) {
        if (!fingerUsed_[i]) {
            fingerUsed_[i] = true;
            fingers_[i] = id;
            return i;
        }
    }
    return -1;  // more fingers than we track: ignored
}

void SdlEventTranslator::key(bool down, const std::string& name, PlatformEventQueue& out) {
    if (name.empty()) return;
    PlatformEvent e = make(down ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp);
    e.key = name;
    out.push(std::move(e));
}

void SdlEventTranslator::stick(int axis, Sint16 value, PlatformEventQueue& out) {
    int neg = axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 2;  // left or up
    int pos = neg + 1;                                    // right or down
    // Sends an event only when the held state flips, because one push of the stick produces many
    // axis values.
    auto update = [&](int dir, bool pressed) {
        if (pressed != stickHeld_[dir]) {
            stickHeld_[dir] = pressed;
            key(pressed, kStickNames[dir], out);
        }
    };
    // The current state picks the threshold: a stick at -12000 stays held if it was held, but does
    // not start a press. The negative side is updated first, so a jump from full left to full
    // right sends Pad Left up before Pad Right down, while the opposite jump sends Pad Left down
    // before Pad Right up.
    update(neg, stickHeld_[neg] ? value < -kStickRelease : value < -kStickPress);
    update(pos, stickHeld_[pos] ? value > kStickRelease : value > kStickPress);
}

void SdlEventTranslator::translate(const SDL_Event& ev, PlatformEventQueue& out) {
    using K = PlatformEvent::Kind;
    switch (ev.type) {
        case SDL_QUIT:
            out.push(make(K::Quit));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Dropping auto-repeat leaves one KeyDown for a key that is held.
            if (ev.key.repeat) break;
            bool down = ev.type == SDL_KEYDOWN;
            std::string name = keyName(ev.key.keysym.sym);
            key(down, name, out);
            // Back follows the KeyDown in the queue and is not sent on release, so one press gives
            // one Back.
            if (down && name == "Escape") out.push(make(K::Back));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can synthesise mouse events from touches. The finger cases below already report
            // those, and taking both would turn one finger into two pointers.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            PlatformEvent e = make(ev.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp);
            e.pointerId = 0;
            e.position = {static_cast<float>(ev.button.x) * scaleX_, static_cast<float>(ev.button.y) * scaleY_};
            out.push(std::move(e));
            break;
        }
        case SDL_MOUSEMOTION: {
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            PlatformEvent e = make(K::PointerMove);
            e.pointerId = 0;
            e.position = {static_cast<float>(ev.motion.x) * scaleX_, static_cast<float>(ev.motion.y) * scaleY_};
            out.push(std::move(e));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Only a touch-down may claim a slot. Motion or release of an untracked finger, such
            // as an eleventh, gets -1 and is dropped.
            int slot = fingerSlot(ev.tfinger.fingerId, ev.type == SDL_FINGERDOWN);
            if (slot < 0) break;
            PlatformEvent e = make(ev.type == SDL_FINGERDOWN ? K::PointerDown : ev.type == SDL_FINGERUP ? K::PointerUp : K::PointerMove);
            e.pointerId = slot + 1;
            // SDL gives touch positions as fractions of the window, so they are multiplied by the
            // drawable size and not by scaleX_: 0.25 across a 1280-wide drawable is x = 320.
            e.position = {clampf(ev.tfinger.x, 0, 1) * drawW_, clampf(ev.tfinger.y, 0, 1) * drawH_};
            out.push(std::move(e));
            // The slot is freed only on release, so a finger keeps one pointer number from touch
            // to lift.
            if (ev.type == SDL_FINGERUP) fingerUsed_[slot] = false;
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_IsGameController(ev.cdevice.which)) {
                if (SDL_GameController* p = SDL_GameControllerOpen(ev.cdevice.which)) pads_.push_back(p);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            for (auto it = pads_.begin(); it != pads_.end(); ++it) {
                // Removal carries a joystick instance id, whereas the added event carries a device
                // index, so the open controller is found by comparing instance ids.
                if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == ev.cdevice.which) {
                    SDL_GameControllerClose(*it);
                    // Erasing invalidates the iterator, so the loop has to end here.
                    pads_.erase(it);
                    break;
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            bool down = ev.type == SDL_CONTROLLERBUTTONDOWN;
            key(down, padButtonName(ev.cbutton.button), out);
            if (down && ev.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) out.push(make(K::Back));
            break;
        }
        case SDL_CONTROLLERAXISMOTION:
            if (ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || ev.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                stick(ev.caxis.axis, ev.caxis.value, out);
            }
            break;
        case SDL_WINDOWEVENT:
            // A browser tab that is hidden reports itself hidden, not unfocused.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST || ev.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                ev.window.event == SDL_WINDOWEVENT_HIDDEN) {
                out.push(make(K::FocusLost));
            } else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                out.push(make(K::FocusGained));
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // Both background stages send this, so listeners must cope with FocusLost arriving
            // twice in a row.
            out.push(make(K::FocusLost));
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push(make(K::FocusGained));
            break;
        default:
            break;
    }
}

}  // namespace engine
