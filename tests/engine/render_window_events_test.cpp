#include <gtest/gtest.h>

#include "engine/platform/sdl_events.hpp"

using engine::PlatformEvent;
using K = PlatformEvent::Kind;

namespace {
SDL_Event keyEvent(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}
}  // namespace

TEST(RenderWindowEvents, KeysBecomeNamedKeyEventsAndEscapeIsAlsoBack) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    } cases[] = {{SDLK_LEFT, "Left"}, {SDLK_RIGHT, "Right"}, {SDLK_UP, "Up"},   {SDLK_DOWN, "Down"},
                 {SDLK_SPACE, "Space"}, {SDLK_z, "Z"},       {SDLK_x, "X"},     {SDLK_j, "J"},
                 {SDLK_k, "K"},       {SDLK_ESCAPE, "Escape"}};
    for (const auto& c : cases) {
        engine::SdlEventTranslator t;
        engine::PlatformEventQueue q;
        t.translate(keyEvent(SDL_KEYDOWN, c.key), q);
        t.translate(keyEvent(SDL_KEYDOWN, c.key, 1), q);  // auto-repeat: nothing new
        t.translate(keyEvent(SDL_KEYUP, c.key), q);
        auto ev = q.drain();
        bool esc = c.key == SDLK_ESCAPE;
        ASSERT_EQ(ev.size(), esc ? 3u : 2u) << c.name;
        EXPECT_EQ(ev[0].kind, K::KeyDown);
        EXPECT_EQ(ev[0].key, c.name);
        if (esc) {
            EXPECT_EQ(ev[1].kind, K::Back);
        }
        EXPECT_EQ(ev.back().kind, K::KeyUp);
        EXPECT_EQ(ev.back().key, c.name);
    }
}

TEST(RenderWindowEvents, FingersArePointersFromOneInDrawablePixels) {
    engine::SdlEventTranslator t;
    t.setSizes(640, 360, 1280, 720);
    engine::PlatformEventQueue q;
    t.translate(finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f), q);
    t.translate(finger(SDL_FINGERDOWN, 91, 0.75f, 0.5f), q);
    t.translate(finger(SDL_FINGERMOTION, 77, 0.3f, 0.5f), q);
    t.translate(finger(SDL_FINGERUP, 77, 0.3f, 0.5f), q);
    t.translate(finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f), q);  // takes the freed number 1
    SDL_Event mouse{};
    mouse.type = SDL_MOUSEBUTTONDOWN;
    mouse.button.button = SDL_BUTTON_LEFT;
    mouse.button.x = 100;
    mouse.button.y = 50;
    t.translate(mouse, q);
    auto ev = q.drain();
    ASSERT_EQ(ev.size(), 6u);
    EXPECT_EQ(ev[0].pointerId, 1);
    EXPECT_EQ(ev[0].position, engine::Vec2(320, 360));
    EXPECT_EQ(ev[1].pointerId, 2);
    EXPECT_EQ(ev[2].kind, K::PointerMove);
    EXPECT_EQ(ev[3].kind, K::PointerUp);
    EXPECT_EQ(ev[3].pointerId, 1);
    EXPECT_EQ(ev[4].pointerId, 1);
    EXPECT_EQ(ev[5].pointerId, 0);                       // the mouse
    EXPECT_EQ(ev[5].position, engine::Vec2(200, 100));  // window points to drawable pixels
}

TEST(RenderWindowEvents, GamepadButtonsStickAndFocus) {
    engine::SdlEventTranslator t;
    engine::PlatformEventQueue q;
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    t.translate(b, q);
    b.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    t.translate(b, q);
    SDL_Event axis{};
    axis.type = SDL_CONTROLLERAXISMOTION;
    axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
    for (Sint16 v : {Sint16(-20000), Sint16(-12000), Sint16(-20000), Sint16(-2000), Sint16(30000)}) {
        axis.caxis.value = v;
        t.translate(axis, q);
    }
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    t.translate(w, q);
    w.window.event = SDL_WINDOWEVENT_HIDDEN;  // a browser tab put in the background
    t.translate(w, q);
    SDL_Event bg{};
    bg.type = SDL_APP_WILLENTERBACKGROUND;
    t.translate(bg, q);
    auto ev = q.drain();
    std::vector<std::string> seen;
    for (const auto& e : ev) {
        seen.push_back(e.kind == K::KeyDown ? "+" + e.key : e.kind == K::KeyUp ? "-" + e.key
                                                         : e.kind == K::FocusLost ? "focus lost" : "?");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"+Pad A", "+Pad Start", "+Pad Left", "-Pad Left", "+Pad Right",
                                              "focus lost", "focus lost", "focus lost"}));
}
