/*
 * Drives a world with random input for a set wall time and counts the errors logged on the way.
 * Each pass of the main loop lets the random player push platform events into the global queue and
 * then runs one 1/60 s frame. The player spreads presses over many frames by keeping a list of
 * unfinished gestures and one of held keys. The loop counts frames per scene and uses those counts
 * to decide when to force a change and where to go. Random choices follow from the seed in the
 * options, while the length of the run depends on the clock.
 */
#include "app/soak.hpp"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/headless.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_system.hpp"
#include "engine/input/platform_events.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/rect_transform.hpp"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;

// The first two fields of statm are total and resident size in pages. With 4096-byte pages each
// counts as 4 KiB, so 256 resident pages give 1024. Returns -1 where the file cannot be read.
long residentKiB() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(in >> pages >> resident)) return -1;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

engine::PlatformEvent event(engine::PlatformEvent::Kind kind, int pointer = 0, engine::Vec2 at = {}, std::string key = {}) {
    engine::PlatformEvent e;
    e.kind = kind;
    e.pointerId = pointer;
    e.position = at;
    e.key = std::move(key);
    return e;
}

// A pointer gesture in progress: a press that is released `framesLeft` frames later, moving
// from `from` to `to` on the way (a hold when they are the same point).
struct Gesture {
    int pointer = 0;
    engine::Vec2 from{}, to{};
    // `frames` is the whole length and the divisor in advanceGestures, so a stored gesture must
    // have at least one.
    int frames = 0, framesLeft = 0;
};

struct HeldKey {
    std::string key;
    int framesLeft = 0;
};

class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : rng_(seed) {}

    // Running presses move on before new ones begin, so a press stored now first advances in the
    // next frame. Of 100 rolls, 0 to 13 start a gesture and 14 to 16 press a key; 17 sends Back
    // one time in four, about once in 400 frames.
    void frame(engine::World& world) {
        auto& queue = engine::PlatformEventQueue::global();
        advanceGestures(queue);
        advanceKeys(queue);
        const int roll = pick(0, 99);
        if (roll < 14) {
            startGesture(world, queue);
        } else if (roll < 17) {
            pressKey(world);
        } else if (roll == 17 && pick(0, 3) == 0) {
            queue.push(event(engine::PlatformEvent::Kind::Back));
        }
    }

private:
    // Both ends are included, hence the size - 1 in the callers that pick an index.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    float pickf(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }

    // The visible widgets a finger could touch.
    std::vector<const engine::RectTransform*> targets(engine::World& world) {
        std::vector<const engine::RectTransform*> out;
        for (const auto& o : world.objects()) {
            if (o->isDestroyed() || !o->activeInHierarchy()) continue;
            if (!engine::pressableOn(*o) && !o->getComponentByTypeName("Slider") && !o->getComponentByTypeName("ScrollRect")) {
                continue;
            }
            const auto* rt = o->getComponent<engine::RectTransform>();
            if (rt && rt->screenRect().w >= 1 && rt->screenRect().h >= 1) out.push_back(rt);
        }
        return out;
    }

    engine::Vec2 pointIn(const engine::RectF& r) { return {pickf(r.x, r.x + r.w), pickf(r.y, r.y + r.h)}; }

    void startGesture(engine::World& world, engine::PlatformEventQueue& queue) {
        if (gestures_.size() >= 3) return;
        const engine::Vec2 screen = engine::screenSize();
        engine::Vec2 from{pickf(0, screen.x), pickf(0, screen.y)};
        const auto onScreen = targets(world);
        // Most presses go to a widget; some land anywhere, as a careless thumb does.
        if (!onScreen.empty() && pick(0, 9) < 8) {
            from = pointIn(onScreen[static_cast<std::size_t>(pick(0, static_cast<int>(onScreen.size()) - 1))]->screenRect());
        }
        Gesture g;
        g.pointer = nextPointer_++;
        g.from = from;
        g.to = from;
        const int kind = pick(0, 9);
        if (kind < 5) {
            g.frames = 0;  // a tap: down and up in one frame
        } else if (kind < 8) {
            g.frames = pick(2, 150);  // a hold
        } else {
            g.frames = pick(3, 40);  // a slide, often off the widget
            g.to = {from.x + pickf(-400, 400), from.y + pickf(-250, 250)};
        }
        g.framesLeft = g.frames;
        queue.push(event(engine::PlatformEvent::Kind::PointerDown, g.pointer, g.from));
        // A tap is finished here and not stored; its zero length would be divided by in
        // advanceGestures.
        if (g.frames == 0) {
            queue.push(event(engine::PlatformEvent::Kind::PointerUp, g.pointer, g.from));
            return;
        }
        gestures_.push_back(g);
    }

    void advanceGestures(engine::PlatformEventQueue& queue) {
        for (std::size_t i = 0; i < gestures_.size();) {
            Gesture& g = gestures_[i];
            // Counted down first, so t runs from 1/frames to exactly 1: with frames = 4 the steps
            // are 0.25, 0.5, 0.75 and 1. The last step of a slide moves to `to` and then releases
            // at that same point.
            --g.framesLeft;
            const float t = 1.0f - static_cast<float>(g.framesLeft) / static_cast<float>(g.frames);
            const engine::Vec2 at{g.from.x + (g.to.x - g.from.x) * t, g.from.y + (g.to.y - g.from.y) * t};
            if (g.to.x != g.from.x || g.to.y != g.from.y) queue.push(event(engine::PlatformEvent::Kind::PointerMove, g.pointer, at));
            if (g.framesLeft <= 0) {
                queue.push(event(engine::PlatformEvent::Kind::PointerUp, g.pointer, at));
                // The next gesture moves into slot i, so i stays put.
                gestures_.erase(gestures_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        if (nextPointer_ > 9) nextPointer_ = 1;
    }

    void pressKey(engine::World& world) {
        auto* input = world.subsystem<engine::InputSystem>();
        if (!input || input->keyBindings().entries().empty() || keys_.size() >= 2) return;
        const auto& entries = input->keyBindings().entries();
        HeldKey k{entries[static_cast<std::size_t>(pick(0, static_cast<int>(entries.size()) - 1))].key, pick(0, 90)};
        for (const HeldKey& held : keys_) {
            // A key already down is not pressed again, which keeps its KeyDown and KeyUp events
            // alternating.
            if (held.key == k.key) return;
        }
        engine::PlatformEventQueue::global().push(event(engine::PlatformEvent::Kind::KeyDown, 0, {}, k.key));
        keys_.push_back(k);
    }

    void advanceKeys(engine::PlatformEventQueue& queue) {
        for (std::size_t i = 0; i < keys_.size();) {
            // Tests the old count, then lowers it: 2 lets two calls pass and releases on the
            // third. A count of 0 goes up in the next frame, not in the frame of its KeyDown,
            // because frame calls this before pressKey.
            if (keys_[i].framesLeft-- > 0) {
                ++i;
                continue;
            }
            queue.push(event(engine::PlatformEvent::Kind::KeyUp, 0, {}, keys_[i].key));
            keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    std::mt19937_64 rng_;
    std::vector<Gesture> gestures_;
    std::vector<HeldKey> keys_;
    int nextPointer_ = 1;
};

}  // namespace

int runSoak(const Options& options) {
    long errors = 0;
    std::string firstError;
    // The lambda reads `previous` by reference, so it is declared first and filled in by the call.
    // Errors are counted and the first text is kept; warnings and errors go on to the old sink if
    // there is one, and lower levels are dropped.
    engine::LogSink previous;
    previous = engine::setLogSink([&](const engine::LogEntry& e) {
        if (e.level == engine::LogLevel::Error) {
            if (errors++ == 0) firstError = e.text;
        }
        if (e.level >= engine::LogLevel::Warning && previous) previous(e);
    });
    engine::setScreenSize(options.width, options.height);
    engine::World world;
    if (!prepareWorld(world, options)) return 2;
    // pressKey does nothing without an input system, so one is made sure of here.
    world.ensureSubsystem<engine::InputSystem>();

    const std::vector<std::string> scenes = engine::listAssets(engine::AssetKind::Scene);
    std::map<std::string, long> framesIn;
    // A generator of its own, so that breaking ties between scenes does not shift the player's
    // sequence of choices.
    std::mt19937_64 sceneRng(options.seed ^ 0x5eedULL);
    RandomPlayer player(options.seed);
    const auto start = Clock::now();
    const auto end = start + std::chrono::seconds(options.soakSeconds);
    auto nextReport = start + std::chrono::seconds(60);
    const long startKiB = residentKiB();
    long long frames = 0, sceneChanges = 0, forcedChanges = 0;
    std::string scene = world.activeSceneName();
    long framesHere = 0;
    // About three minutes of game time in one scene is enough of it.
    constexpr long kMaxFramesInOneScene = 60L * 180;

    // A scene that already has more than twice its share of the frames is left sooner: menus that
    // random taps rarely leave would otherwise take most of the run.
    auto stayLimit = [&](const std::string& name) {
        // With 10 scenes and 36000 frames the share is 3600, so a scene above 7200 frames may stay
        // 300 frames (5 s of game time) instead of 10800. At the start one scene holds all the
        // frames, so with three or more scenes the short limit applies to it.
        const long share = static_cast<long>(frames / static_cast<long long>(scenes.empty() ? 1 : scenes.size()));
        return framesIn[name] > 2 * share ? 60L * 5 : kMaxFramesInOneScene;
    };
    auto report = [&](const char* what) {
        const double minutes = std::chrono::duration<double>(Clock::now() - start).count() / 60.0;
        std::printf("soak: %s minutes=%.1f frames=%lld scene=%s scene_changes=%lld forced=%lld scenes_played=%zu/%zu "
                    "rss_start_kib=%ld rss_kib=%ld errors=%ld\n",
                    what, minutes, frames, world.activeSceneName().c_str(), sceneChanges, forcedChanges, framesIn.size(),
                    scenes.size(), startKiB, residentKiB(), errors);
        std::fflush(stdout);
    };

    while (Clock::now() < end) {
        player.frame(world);
        world.runFrame(1.0f / 60.0f);
        ++frames;
        ++framesIn[world.activeSceneName()];
        if (world.activeSceneName() != scene) {
            scene = world.activeSceneName();
            framesHere = 0;
            ++sceneChanges;
        } else if (++framesHere > stayLimit(world.activeSceneName()) && !scenes.empty()) {
            // Stuck (or simply slow to leave): go to the scene played least so far.
            std::string least = scenes.front();
            for (const auto& s : scenes) {
                // Equal counts are settled by a coin flip, so the front of the list is not always
                // favoured.
                if (framesIn[s] < framesIn[least] || (framesIn[s] == framesIn[least] && sceneRng() % 2)) least = s;
            }
            world.loadScene(least);
            // `scene` keeps the old name, so a forced move to another scene is counted in
            // sceneChanges as well once the new name shows.
            framesHere = 0;
            ++forcedChanges;
        }
        if (Clock::now() >= nextReport) {
            report("progress");
            nextReport += std::chrono::seconds(60);
        }
    }
    report("done");
    std::string perScene;
    for (const auto& [name, n] : framesIn) perScene += (perScene.empty() ? "" : " ") + name + "=" + std::to_string(n);
    std::printf("soak: frames per scene: %s\n", perScene.c_str());
    if (errors > 0) std::fprintf(stderr, "soak: %ld error%s logged, the first: %s\n", errors, errors == 1 ? "" : "s", firstError.c_str());
    engine::setLogSink(previous);
    return errors > 0 ? 1 : 0;
}

}  // namespace app
