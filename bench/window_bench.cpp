// What a player meets in the real window, on the display's own renderer (OpenGL on llvmpipe
// under xvfb; run it on a screen of at least 1920 x 1080):
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./build/release/window_bench
//
// - first_frame: the real program started as a player starts it (`burstrunner --frames 1`, the
//   title or `--scene Stage001`), timed from the start of the process until its first frame is
//   presented (the summary line it prints right after), with the cache of baked sprites empty
//   ("cold") or filled by the run before ("warm"). Goals at 1920 x 1080: title under 0.3 s and
//   Stage001 under 0.5 s cold, both under 0.2 s warm.
// - first_frame_empty_window: the same for a window with nothing in it, opened as the game opens
//   its own: the display's share of the figures above (and its peak memory).
// - peak_memory: the real program in Stage001 at 1920 x 1080 for 600 frames (everything the
//   stage draws is baked while it loads); its peak resident memory ("peak_MB", goal under 100).
// - stage001_frame: one Stage001 frame drawn in a window in this process while the clearing
//   script plays, waited for by reading back one pixel; real time per frame (goal under 4 ms at
//   1920 x 1080), and the screen pixels blended ("blended_screens", goal at most 2.5) and drawn
//   unblended ("opaque_screens") per frame, as multiples of the screen, and the processor time of
//   all the process's threads per frame ("cpu_ms": the software GL's drawing threads included,
//   steadier than the real time when other programs share the cores). empty_frame is the same
//   window with nothing drawn: the part of a frame that is the display's, not the game's.
#include "bench_support.hpp"
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/render_system.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/store/save_store.hpp"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kScript = std::string(BURST_ASSET_DIR) + "/../tests/e2e/stage001_clear_fresh.txt";

std::string self() {
    std::error_code ec;
    return fs::read_symlink("/proc/self/exe", ec).string();
}
std::string program() { return (fs::path(self()).parent_path() / "burstrunner").string(); }

using bench::TempFolder;

struct RunResult {
    bool ok = false;
    double firstFrameSeconds = 0;  // until the summary line
    double peakMegabytes = 0;
};

// Starts the program with `args`, its save and cache in `folder`, reads its output until it
// ends, and reports when the summary line came and the process's peak memory.
RunResult runProgram(const std::vector<std::string>& args, const std::string& folder,
                     const std::string& executable = program()) {
    RunResult r;
    int out[2];
    if (pipe(out) != 0) return r;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("BURSTRUNNER_", 0) != 0) env.emplace_back(*e);
    }
    env.push_back("BURSTRUNNER_CACHE_DIR=" + folder + "/cache");
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<std::string> argv{executable, "--save-dir", folder};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> cargv, cenv;
    for (auto& a : argv) cargv.push_back(a.data());
    cargv.push_back(nullptr);
    for (auto& e : env) cenv.push_back(e.data());
    cenv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return r;
    }
    std::string text;
    char buf[4096];
    bool seen = false;
    for (;;) {
        const ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (!seen && text.find("summary:") != std::string::npos) {
            seen = true;
            r.firstFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    r.ok = seen && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

// Args: scene (0 title, 1 Stage001), width, height, warm (0 cold, 1 warm).
void BM_FirstFrame(benchmark::State& state) {
    const bool stage = state.range(0) != 0;
    const std::string size = std::to_string(state.range(1)) + "x" + std::to_string(state.range(2));
    const bool warm = state.range(3) != 0;
    std::vector<std::string> args{"--frames", "1", "--size", size};
    if (stage) args.insert(args.end(), {"--scene", "Stage001"});
    double best = 1e9;
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder folder;
        if (warm && !runProgram(args, folder.path()).ok) {
            state.SkipWithError("the program did not run (no display?)");
            return;
        }
        state.ResumeTiming();
        const RunResult r = runProgram(args, folder.path());
        if (!r.ok) {
            state.SkipWithError("the program did not run (no display?)");
            return;
        }
        state.SetIterationTime(r.firstFrameSeconds);
        best = std::min(best, r.firstFrameSeconds);
    }
    state.counters["best_s"] = best;
}
BENCHMARK(BM_FirstFrame)
    ->ArgNames({"stage", "w", "h", "warm"})
    ->ArgsProduct({{0, 1}, {1920}, {1080}, {0, 1}})
    ->ArgsProduct({{0, 1}, {1280}, {720}, {0, 1}})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The floor under both figures above: this program started again as a window with nothing in
// it, opened as the game opens its own, cleared and presented once (see emptyWindow below).
// What the display's own start costs here, before the game has loaded anything.
void BM_FirstFrameEmptyWindow(benchmark::State& state) {
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    double best = 1e9, peak = 0;
    for (auto _ : state) {
        TempFolder folder;
        const RunResult r = runProgram({"--empty-window", size}, folder.path(), self());
        if (!r.ok) {
            state.SkipWithError("the empty window did not open (no display?)");
            return;
        }
        state.SetIterationTime(r.firstFrameSeconds);
        best = std::min(best, r.firstFrameSeconds);
        peak = std::max(peak, r.peakMegabytes);
    }
    state.counters["best_s"] = best;
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_FirstFrameEmptyWindow)->Args({1920, 1080})->Args({1280, 720})->Iterations(5)->UseManualTime()->Unit(
    benchmark::kMillisecond);

void BM_PeakMemoryStage001(benchmark::State& state) {
    double peak = 0;
    for (auto _ : state) {
        TempFolder folder;
        const RunResult r = runProgram(
            {"--scene", "Stage001", "--size", "1920x1080", "--frames", "600"}, folder.path());
        if (!r.ok) {
            state.SkipWithError("the program did not run (no display?)");
            return;
        }
        peak = std::max(peak, r.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_PeakMemoryStage001)->Iterations(1)->Unit(benchmark::kMillisecond);

// Processor time of every thread of this process so far: with a software GL the display's
// drawing threads are counted too, which the wall time per frame hides when cores are shared.
double processCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto sec = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return sec(u.ru_utime) + sec(u.ru_stime);
}

struct QuietLog {
    QuietLog() { previous = engine::setLogSink([](const engine::LogEntry&) {}); }
    ~QuietLog() { engine::setLogSink(previous); }
    engine::LogSink previous;
};

// Args: width, height.
void BM_Stage001Frame(benchmark::State& state) {
    QuietLog quiet;
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    SDL_Window* window = SDL_CreateWindow("window bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) {
        if (window) SDL_DestroyWindow(window);
        state.SkipWithError("no window (no display?)");
        return;
    }
    {
        engine::InputScript script;
        std::vector<std::string> errors;
        if (!engine::loadInputScript(kScript, script, errors)) {
            state.SkipWithError(("cannot read " + kScript).c_str());
        } else {
            TempFolder save;
            engine::setScreenSize(w, h);
            engine::setSaveDirOverride(save.path());
            engine::reopenSaveStore();
            engine::saveStore().setInt("GameSetting_ShowStoryDialog", 0);  // the script plays as written
            app::Options o;
            o.scene = "Stage001";
            o.saveDir = save.path();
            auto world = std::make_unique<engine::World>();
            auto& rs = world->addSubsystem(std::make_unique<engine::RenderSystem>(sdl));
            if (!app::prepareWorld(*world, o)) {
                state.SkipWithError("Stage001 did not load");
            } else {
                world->ensureSubsystem<engine::InputSystem>().playScript(script);
                double blended = 0, opaque = 0, quads = 0, calls = 0;
                long frames = 0;
                const double cpuBefore = processCpuSeconds();
                for (auto _ : state) {
                    world->runFrame(1.0f / 60.0f);
                    Uint32 px = 0;
                    SDL_Rect one{0, 0, 1, 1};
                    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
                    SDL_RenderPresent(sdl);
                    const auto& st = rs.renderer().stats();
                    blended += st.blendedPixels / st.screenPixels;
                    opaque += st.opaquePixels / st.screenPixels;
                    quads += st.drawn;
                    calls += st.drawCalls;
                    ++frames;
                }
                const double cpu = processCpuSeconds() - cpuBefore;
                if (frames > 0) {
                    state.counters["cpu_ms"] = cpu * 1000.0 / frames;
                    state.counters["blended_screens"] = blended / frames;
                    state.counters["opaque_screens"] = opaque / frames;
                    state.counters["quads"] = quads / frames;
                    state.counters["calls"] = calls / frames;
                    state.counters["texture_MB"] = rs.renderer().sprites().textureBytes() / 1048576.0;
                }
            }
            world.reset();
            engine::saveStore().close();
        }
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}
// 2000 frames: the clear, from the start to the goal, once.
BENCHMARK(BM_Stage001Frame)->Args({1920, 1080})->Args({1280, 720})->Iterations(2000)->UseRealTime()->Unit(
    benchmark::kMillisecond);

// The floor under the figure above: the same window cleared, read back and presented with
// nothing drawn. What a frame of the game costs is the difference.
void BM_EmptyFrame(benchmark::State& state) {
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    SDL_Window* window = SDL_CreateWindow("window bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!sdl) {
        if (window) SDL_DestroyWindow(window);
        state.SkipWithError("no window (no display?)");
        return;
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 140, 200, 240, 255);
        SDL_RenderClear(sdl);
        Uint32 px = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
        SDL_RenderPresent(sdl);
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}
BENCHMARK(BM_EmptyFrame)->Args({1920, 1080})->Args({1280, 720})->Iterations(500)->UseRealTime()->Unit(
    benchmark::kMillisecond);

// The child of BM_FirstFrameEmptyWindow: a window and renderer made with the game's hints and
// flags, one cleared frame presented, the summary line, and out.
int emptyWindow(const char* size) {
    int w = 0, h = 0;
    if (std::sscanf(size, "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return 2;
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Burst Runner", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                             : nullptr;
    if (window && !r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) return 1;
    SDL_SetRenderDrawColor(r, 140, 200, 240, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    std::printf("summary: empty window %dx%d\n", w, h);
    std::fflush(stdout);
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Started by BM_FirstFrameEmptyWindow: [--save-dir DIR] --empty-window WxH.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--empty-window") return emptyWindow(argv[i + 1]);
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) std::printf("no display: %s\n", SDL_GetError());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
