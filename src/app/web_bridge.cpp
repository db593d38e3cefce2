// Calls the web page makes into the game: the browser's back gesture, and what the page's own
// tests read (the scene, where a widget is, a watched field). Only the browser build has a page.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "app/watch.hpp"
#include "app/web_bridge.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/input/platform_events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace {
std::string answer;  // the text handed back to the page stays valid until the next call

struct FrameWork {
    long long frames = 0;
    double totalMs = 0;
    double maxMs = 0;
    double firstFrameAt = -1;  // ms since the page started loading
} work;
}  // namespace

void app::noteFrameWork(double ms) {
    if (work.firstFrameAt < 0) work.firstFrameAt = emscripten_get_now();
    ++work.frames;
    work.totalMs += ms;
    if (ms > work.maxMs) work.maxMs = ms;
}

extern "C" {

// The browser's back gesture or key: the same as the device back key.
EMSCRIPTEN_KEEPALIVE void burst_web_back() {
    engine::PlatformEvent e{};
    e.kind = engine::PlatformEvent::Kind::Back;
    engine::PlatformEventQueue::global().push(e);
}

EMSCRIPTEN_KEEPALIVE const char* burst_web_scene() {
    engine::World* w = engine::World::current();
    answer = w ? w->activeSceneName() : std::string();
    return answer.c_str();
}

// "x y width height" of the named active widget in drawing-buffer pixels, or "" if none.
EMSCRIPTEN_KEEPALIVE const char* burst_web_rect(const char* name) {
    answer.clear();
    engine::World* w = engine::World::current();
    engine::GameObject* go = w && name ? w->find(name) : nullptr;
    auto* rt = go ? go->getComponent<engine::RectTransform>() : nullptr;
    if (rt) {
        const auto& r = rt->screenRect();
        char buf[96];
        std::snprintf(buf, sizeof buf, "%g %g %g %g", static_cast<double>(r.x), static_cast<double>(r.y),
                      static_cast<double>(r.w), static_cast<double>(r.h));
        answer = buf;
    }
    return answer.c_str();
}

// "x y" world position of the named active object, or "" if none.
EMSCRIPTEN_KEEPALIVE const char* burst_web_position(const char* name) {
    answer.clear();
    engine::World* w = engine::World::current();
    if (engine::GameObject* go = w && name ? w->find(name) : nullptr) {
        engine::Vec3 p = go->transform().position();
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g %g", static_cast<double>(p.x), static_cast<double>(p.y));
        answer = buf;
    }
    return answer.c_str();
}

// "frames mean-ms max-ms first-frame-ms" of the frames since the last call, which starts anew.
EMSCRIPTEN_KEEPALIVE const char* burst_web_frame_stats() {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%lld %.3f %.3f %.1f", work.frames, work.frames ? work.totalMs / work.frames : 0.0,
                  work.maxMs, work.firstFrameAt);
    work.frames = 0;
    work.totalMs = 0;
    work.maxMs = 0;
    answer = buf;
    return answer.c_str();
}

// A field read by name, as --watch prints it: "NAME.Component.field".
EMSCRIPTEN_KEEPALIVE const char* burst_web_watch(const char* item) {
    engine::World* w = engine::World::current();
    answer = w && item ? app::watchValue(*w, item) : std::string("missing");
    return answer.c_str();
}

}
#endif
