// The desktop front end: a resizable window, its events into the engine's queue, and the frame
// loop. Frame time is measured and bounded to 0.1 s; the world turns it into fixed 0.02 s
// physics steps, so the game runs at the same speed on any display rate.
#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdio>
#include <memory>

#include "app/headless.hpp"
#include "app/options.hpp"
#include "app/web_bridge.hpp"
#include "engine/audio/audio_output.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/platform_events.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/sdl_events.hpp"
#include "engine/render/frame_time_overlay.hpp"
#include "engine/render/offscreen.hpp"
#include "engine/render/render_system.hpp"

namespace app {
namespace {

constexpr double kMaxFrameTime = 0.1;
#ifndef __EMSCRIPTEN__
constexpr double kMinFrameTime = 1.0 / 240;  // without vsync, do not spin faster than this
#endif

void toggleFullscreen(SDL_Window* w) {
    bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Falls back from accelerated with vsync, to accelerated without, to software; null means that all
// three failed. `vsync` is read back from the renderer that was made, not assumed from the
// request, because FrameLoop::step relies on it to pace a visible window.
SDL_Renderer* createRenderer(SDL_Window* window, bool& vsync) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) {
        std::fprintf(stderr, "burstrunner: no accelerated renderer (%s); drawing in software\n", SDL_GetError());
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    vsync = false;
    SDL_RendererInfo info;
    if (r && SDL_GetRendererInfo(r, &info) == 0) vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    return r;
}

// Window size and output size differ on high-DPI displays, for example 1280x720 in window units
// against 2560x1440 pixels. The event translator gets both; the engine's screen size is in pixels.
void updateSizes(SDL_Window* window, SDL_Renderer* renderer, engine::SdlEventTranslator& events) {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &dw, &dh);
    events.setSizes(ww, wh, dw, dh);
    engine::setScreenSize(dw, dh);
}

// One frame per call: the desktop calls it in a loop, the browser once per animation frame.
struct FrameLoop {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool vsync = false;
    const Options* o = nullptr;
    engine::SdlEventTranslator events;
    std::unique_ptr<engine::World> world;
    // Belongs to `world`, so it dangles once finish has reset that.
    engine::InputSystem* input = nullptr;
    double freq = 1;
    Uint64 last = 0;
    // The first frame has no measured time before it and runs with this value.
    double dt = 1.0 / 60;
    long long frames = 0;
    // Exit status: 1 after a failed screenshot, 2 when startLoop fails.
    int status = 0;
    bool running = true;

    // Runs one frame in a fixed order: events, sizes, world, screenshot, present, pacing, then the
    // measured time that the next call passes to the world. A quit seen on the way still lets the
    // frame finish; the result says whether to call again.
    bool step() {
#ifdef __EMSCRIPTEN__
        const Uint64 began = SDL_GetPerformanceCounter();
#endif
        auto& queue = engine::PlatformEventQueue::global();
        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            if (ev.type == SDL_QUIT) running = false;
            // Key repeats are excluded, or holding the key would toggle back and forth. `continue`
            // keeps the shortcut from the game.
            if (ev.type == SDL_KEYDOWN && !ev.key.repeat &&
                (ev.key.keysym.sym == SDLK_F11 ||
                 (ev.key.keysym.sym == SDLK_RETURN && (ev.key.keysym.mod & KMOD_ALT) != 0))) {
                toggleFullscreen(window);
                continue;
            }
            if (ev.type == SDL_KEYDOWN && !ev.key.repeat && ev.key.keysym.sym == SDLK_F3) {
                engine::toggleFrameTimeOverlay();
                continue;
            }
            events.translate(ev, queue);
        }
        updateSizes(window, renderer, events);
        world->runFrame(static_cast<float>(dt));  // draws the frame in its last step
        ++frames;
        // Read before SDL_RenderPresent, as the back buffer's contents are undefined after it. A
        // negative o->frames means no limit, so no frame is the last and no picture is taken.
        if (!o->screenshot.empty() && o->frames >= 0 && frames == o->frames) {
            std::string error;
            if (!engine::saveRendererPng(renderer, o->screenshot, error)) {
                std::fprintf(stderr, "burstrunner: %s\n", error.c_str());
                status = 1;
            }
        }
        SDL_RenderPresent(renderer);
#ifdef __EMSCRIPTEN__
        noteFrameWork(static_cast<double>(SDL_GetPerformanceCounter() - began) * 1000.0 / freq);
#endif
        if (o->frames >= 0 && frames >= o->frames) running = false;
        if (engine::quitRequested()) running = false;

#ifndef __EMSCRIPTEN__
        // The browser paces its animation frames itself; a desktop window may not.
        const bool hidden = (SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - last) / freq;
        // The floor is 1/30 s when hidden, none with vsync, and 1/240 s otherwise: a frame that
        // took 1 ms then waits 3 ms, the 3.17 ms left being cut to whole milliseconds.
        double floor = hidden ? 1.0 / 30 : (vsync ? 0 : kMinFrameTime);
        if (spent < floor) SDL_Delay(static_cast<Uint32>((floor - spent) * 1000.0));
#endif
        // Taken after the delay, so dt covers the waiting too. A stall of 0.5 s is passed on as
        // 0.1 s, and the rest is dropped, not caught up later.
        Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<double>(now - last) / freq;
        last = now;
        if (!(dt > 0)) dt = 0;
        if (dt > kMaxFrameTime) dt = kMaxFrameTime;
        return running;
    }

    int finish() {
        input->stopRecording();
        std::printf("%s\n", summaryLine(*world, frames).c_str());
        std::fflush(stdout);  // a reader on a pipe has it now, not after the window has closed
        world.reset();  // its textures go before the renderer
        return status;
    }
};

// Builds the world and its first scene; false (with the exit status set) when it cannot start.
bool startLoop(FrameLoop& loop, SDL_Window* window, SDL_Renderer* renderer, bool vsync, const Options& o) {
    loop.window = window;
    loop.renderer = renderer;
    loop.vsync = vsync;
    loop.o = &o;
    // Set before the world exists, so the first scene is loaded with the real size known.
    updateSizes(window, renderer, loop.events);
    loop.world = std::make_unique<engine::World>();
    loop.world->addSubsystem(std::make_unique<engine::RenderSystem>(renderer));

    engine::setAudioOutput(engine::AudioOutput::Device);
    if (!prepareWorld(*loop.world, o)) {
        loop.status = 2;
        return false;
    }
    loop.input = &loop.world->ensureSubsystem<engine::InputSystem>();
    if (!o.recordScript.empty()) {
        std::string why;
        if (!loop.input->startRecording(*loop.world, o.recordScript, o.seed, why)) {
            std::fprintf(stderr, "burstrunner: %s\n", why.c_str());
            loop.status = 2;
            return false;
        }
    }
    loop.freq = static_cast<double>(SDL_GetPerformanceFrequency());
    // Started after loading, so that the loading time does not enter the second frame's dt.
    loop.last = SDL_GetPerformanceCounter();
    // A quit requested earlier would otherwise make step stop after one frame.
    engine::clearQuitRequest();
    return true;
}

#ifdef __EMSCRIPTEN__
void browserFrame(void* arg) {
    auto* loop = static_cast<FrameLoop*>(arg);
    // finish frees the world, so the callback is cancelled at once; another step would use a null
    // pointer.
    if (!loop->step()) {
        loop->finish();
        emscripten_cancel_main_loop();
    }
}
#endif

int runLoop(SDL_Window* window, SDL_Renderer* renderer, bool vsync, const Options& o) {
#ifdef __EMSCRIPTEN__
    // The page owns the loop: it calls one frame per animation frame and this never returns.
    static FrameLoop loop;
    if (!startLoop(loop, window, renderer, vsync, o)) return loop.status;
    // The 0 asks for the browser's own animation rate; the 1 leaves this function by a throw, so
    // nothing after it runs. The callback keeps the pointer, which is why `loop` is static.
    emscripten_set_main_loop_arg(&browserFrame, &loop, 0, 1);
    return 0;
#else
    FrameLoop loop;
    // On a failed start the local loop is destroyed on return, and its world with it, before
    // runWindowed destroys the renderer.
    if (!startLoop(loop, window, renderer, vsync, o)) return loop.status;
    while (loop.step()) {
    }
    return loop.finish();
#endif
}

}  // namespace

// Sets up SDL, the window and the renderer, runs the loop and takes them down in reverse. Returns
// 1 when the setup fails, otherwise the loop's status. The hints are set before the SDL calls that
// read them.
int runWindowed(const Options& o) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as fingers
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "burstrunner: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Burst Runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                          o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "burstrunner: cannot open a window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 320, 240);
    bool vsync = false;
    SDL_Renderer* renderer = createRenderer(window, vsync);
    if (!renderer) {
        std::fprintf(stderr, "burstrunner: cannot draw in the window: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }
    engine::LinkOpener previous = engine::setLinkOpener(&engine::openWithSystem);
    int status = runLoop(window, renderer, vsync, o);
    engine::setLinkOpener(std::move(previous));
    // The renderer goes before the window it draws in, and by now the world with its textures is
    // gone.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

}  // namespace app
