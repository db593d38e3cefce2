// Stage001 as the headless bots and tests run it: the whole scene, driven by the clearing input
// script of the end-to-end tests, at the fixed 60 Hz frame. Reports simulated frames per second
// of wall time ("frames_per_s", goal at least 10,000) and the process's peak resident memory
// ("peak_MB", goal under 100). The title's first drawn frame is timed once, cold, in process
// ("first_frame_ms"); the figure that counts is the real program's wall time for
// `burstrunner --headless --frames 1 --screenshot x.png` (goal under 0.5 s).
#include "bench_support.hpp"
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/headless.hpp"
#include "app/screenshot.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/core/assets.hpp"
#include "engine/store/save_store.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/player/player_controller.hpp"

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// The script sits beside the e2e tests; the asset folder's parent is the source tree.
const std::string kScript = std::string(BURST_ASSET_DIR) + "/../tests/e2e/stage001_clear_fresh.txt";
constexpr long kFrames = 2200;  // the clear, the result screen and the save

using bench::TempFolder;

double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Logging goes nowhere: the debug lines of a run are not what is measured.
struct QuietLog {
    QuietLog() { previous = engine::setLogSink([](const engine::LogEntry&) {}); }
    ~QuietLog() { engine::setLogSink(previous); }
    engine::LogSink previous;
};

void BM_Stage001ClearRun(benchmark::State& state) {
    QuietLog quiet;
    engine::InputScript script;
    std::vector<std::string> errors;
    if (!engine::loadInputScript(kScript, script, errors)) {
        state.SkipWithError(("cannot read " + kScript).c_str());
        return;
    }
    engine::setScreenSize(1280, 720);
    const bool loadsToo = state.range(0) != 0;
    std::int64_t frames = 0;
    bool cleared = true;
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder save;
        app::Options o;
        o.headless = true;
        o.scene = "Stage001";
        o.saveDir = save.path();
        engine::setSaveDirOverride(save.path());
        engine::reopenSaveStore();
        engine::saveStore().setInt("GameSetting_ShowStoryDialog", 0);  // the script plays as written
        auto world = std::make_unique<engine::World>();
        if (loadsToo) state.ResumeTiming();
        if (!app::prepareWorld(*world, o)) {
            state.SkipWithError("Stage001 did not load");
            return;
        }
        world->ensureSubsystem<engine::InputSystem>().playScript(script);
        if (!loadsToo) state.ResumeTiming();
        for (long f = 0; f < kFrames; ++f) world->runFrame(1.0f / 60.0f);
        state.PauseTiming();
        engine::GameObject* root = world->find("Player_root");
        auto* player = root ? root->getComponent<game::PlayerController>() : nullptr;
        cleared = cleared && player && player->isClear;
        world.reset();
        engine::saveStore().close();
        state.ResumeTiming();
        frames += kFrames;
    }
    if (!cleared) state.SkipWithError("the script no longer clears Stage001");
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peakMegabytes();
}
// 0: frames only; 1: the scene load (templates, sprites' definitions, tile map) included.
BENCHMARK(BM_Stage001ClearRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TitleFirstFrame(benchmark::State& state) {
    QuietLog quiet;
    engine::setScreenSize(1280, 720);
    for (auto _ : state) {
        TempFolder save;
        app::Options o;
        o.headless = true;
        o.saveDir = save.path();  // the game's first scene on a fresh save
        engine::setSaveDirOverride(save.path());
        engine::reopenSaveStore();
        const auto t0 = std::chrono::steady_clock::now();
        engine::World world;
        if (!app::prepareWorld(world, o)) {
            state.SkipWithError("the first scene did not load");
            return;
        }
        world.runFrame(1.0f / 60.0f);
        const bool drawn = app::writeScreenshot(world, save.path() + "/first.png", 1280, 720);
        const auto t1 = std::chrono::steady_clock::now();
        if (!drawn) state.SkipWithError("no screenshot");
        state.counters["first_frame_ms"] = std::chrono::duration<double, std::milli>(t1 - t0).count();
        engine::saveStore().close();
    }
}
// Once: later iterations would find fonts and baked sprites already cached.
BENCHMARK(BM_TitleFirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Stage001 laid `copies` times side by side (one tile map each: a row is limited to 4096
// tiles), with `enemies` chasers spread over the whole length at the places they stand in
// Stage001. copies 1 with 12 enemies is Stage001 itself.
std::string longStage(int copies, int enemies, std::string& error) {
    std::string text;
    if (!engine::readAssetFile("scenes/Stage001.json", text, error)) return {};
    nlohmann::json scene = nlohmann::json::parse(text);
    nlohmann::json level, group;
    std::size_t levelAt = 0;
    for (std::size_t i = 0; i < scene["objects"].size(); ++i) {
        const auto& o = scene["objects"][i];
        if (o["name"] == "Level") {
            level = o;
            levelAt = i;
        }
        if (o["name"] == "Enemies") group = o;
    }
    int width = 0;
    for (const auto& row : level["components"][0]["rows"]) width = std::max(width, static_cast<int>(row.get<std::string>().size()));
    std::vector<nlohmann::json> standing;
    for (const auto& e : group["children"]) standing.push_back(e);
    for (int k = 1; k < copies; ++k) {
        nlohmann::json copy = level;
        copy["name"] = "Level" + std::to_string(k + 1);
        copy["position"][0] = level["position"][0].get<float>() + static_cast<float>(k * width);
        scene["objects"].insert(scene["objects"].begin() + static_cast<std::ptrdiff_t>(levelAt) + k, copy);
    }
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < enemies; ++i) {
        nlohmann::json e = standing[static_cast<std::size_t>(i / copies) % standing.size()];
        const int round = i / (copies * static_cast<int>(standing.size()));
        e["name"] = "Enemy" + std::to_string(i);
        e["position"][0] = e["position"][0].get<float>() + static_cast<float>((i % copies) * width) + 1.5f * round;
        list.push_back(e);
    }
    for (auto& o : scene["objects"]) {
        if (o["name"] == "Enemies") o["children"] = list;
    }
    return scene.dump();
}

// Simulation only (no drawing), the first 1500 frames of the clearing script: the player runs
// through the first Stage001-long part in each. Arg: 0 Stage001, 1 sixteen times as long with
// 200 enemies, 2 sixteen times as long with no enemy at all (what the longer level itself
// costs). Goal: 1 costs at most twice 0 per frame ("us_per_frame"); "asleep_at_end" counts the
// enemies resting far from the camera at the end.
void BM_LongStageSimulation(benchmark::State& state) {
    QuietLog quiet;
    engine::InputScript script;
    std::vector<std::string> errors;
    if (!engine::loadInputScript(kScript, script, errors)) {
        state.SkipWithError(("cannot read " + kScript).c_str());
        return;
    }
    const bool longer = state.range(0) != 0;
    std::string error;
    const std::string text = state.range(0) == 2 ? longStage(16, 0, error)
                             : longer            ? longStage(16, 200, error)
                                                 : longStage(1, 12, error);
    if (text.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine::setScreenSize(1920, 1080);
    constexpr long kSimFrames = 1500;
    std::int64_t frames = 0;
    double spent = 0;
    std::size_t enemies = 0, asleep = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TempFolder save;
        engine::setSaveDirOverride(save.path());
        engine::reopenSaveStore();
        engine::saveStore().setInt("GameSetting_ShowStoryDialog", 0);  // the script plays as written
        auto world = std::make_unique<engine::World>();
        world->random().reseed(1);
        engine::UiSystem::ensure(*world);
        if (!world->loadSceneText("scenes/Stage001.json", text)) {
            state.SkipWithError("the stage did not load");
            return;
        }
        enemies = world->findWithTag("Enemy").size();
        world->ensureSubsystem<engine::InputSystem>().playScript(script);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        for (long f = 0; f < kSimFrames; ++f) world->runFrame(1.0f / 60.0f);
        spent += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        state.PauseTiming();
        asleep = 0;
        for (engine::GameObject* e : world->findWithTag("Enemy")) {
            auto* rb = e->getComponent<engine::Rigidbody2D>();
            asleep += rb && rb->resting();
        }
        world.reset();
        engine::saveStore().close();
        state.ResumeTiming();
        frames += kSimFrames;
    }
    state.counters["us_per_frame"] = frames > 0 ? spent / static_cast<double>(frames) : 0;
    state.counters["enemies"] = static_cast<double>(enemies);
    state.counters["asleep_at_end"] = static_cast<double>(asleep);
}
BENCHMARK(BM_LongStageSimulation)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
