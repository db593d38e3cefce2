/*
 * Plays the game without a window, and holds the set-up that other runs share. runHeadless first
 * folds what the input script says about scene, save state and seed into its own copy of the
 * options, because prepareWorld reads all three. It then steps the world frame by frame, printing
 * watch samples, and ends with the summary and an optional screenshot. Status 2 means the run
 * could not start or broke off, and 1 that the recording or screenshot failed.
 */
#include "app/headless.hpp"

#include <cstdio>

#include "app/save_state.hpp"
#include "app/screenshot.hpp"
#include "app/watch.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/debug_menus.hpp"
#include "engine/platform/paths.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/frame_time_overlay.hpp"
#include "engine/render/sprite_cache.hpp"
#include "engine/ui/ui_system.hpp"

namespace app {

// Falls back to the first listed scene when LogoPage does not exist. An empty result means there
// are no scenes, which prepareWorld reports as a failure.
std::string firstScene() {
    if (engine::World::sceneExists("LogoPage")) return "LogoPage";
    auto scenes = engine::listAssets(engine::AssetKind::Scene);
    return scenes.empty() ? std::string() : scenes.front();
}

bool prepareWorld(engine::World& world, const Options& o) {
    world.random().reseed(o.seed);
    // Must come before applySaveState, which writes into the save folder.
    if (!o.saveDir.empty()) engine::setSaveDirOverride(o.saveDir);
    engine::setBakeCacheFolder(engine::cacheDir());  // baked sprites kept for the next start
    if (o.debugMenus) engine::setDebugMenus(true);
    if (o.showFrameTime) engine::setFrameTimeOverlay(true);
    if (!o.saveState.empty()) {
        std::vector<SaveStateValue> values;
        std::vector<std::string> errors;
        if (!loadSaveState(o.saveState, values, errors)) {
            for (const auto& e : errors) std::fprintf(stderr, "burstrunner: %s\n", e.c_str());
            return false;
        }
        if (!applySaveState(values)) {
            std::fprintf(stderr, "burstrunner: %s: could not write the save state into the save folder\n",
                         o.saveState.c_str());
            return false;
        }
    }
    std::string scene = o.scene.empty() ? firstScene() : o.scene;
    if (scene.empty()) {
        std::fprintf(stderr, "burstrunner: no scenes under %s/scenes\n", engine::assetRoot().c_str());
        return false;
    }
    // Before the scene: the back key and focus reach scenes without any interface too.
    engine::UiSystem::ensure(world);
    bool loaded = false;
    // Set before the load so that a fatal error during loading is reported too. The handler stays
    // on the world for the frames that follow, and std::exit ends the process without returning to
    // the caller.
    world.onFatal = [](const std::string& msg) {
        std::fprintf(stderr, "burstrunner: %s\n", msg.c_str());
        std::fflush(stderr);
        std::exit(2);
    };
    loaded = world.loadSceneNow(scene);
    return loaded;
}

std::string summaryLine(const engine::World& world, long long frames) {
    std::string s = "summary: frames=" + std::to_string(frames) + " objects=" + std::to_string(world.objectCount()) +
                    " scene=" + world.activeSceneName();
    std::string state = world.describeState();
    if (!state.empty()) s += " " + state;
    return s;
}

int runHeadless(const Options& options) {
    Options o = options;
    engine::InputScript script;
    const bool scripted = !o.inputScript.empty();
    if (scripted) {
        // Malformed lines are reported before anything runs.
        std::vector<std::string> errors;
        if (!engine::loadInputScript(o.inputScript, script, errors)) {
            for (const auto& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
            return 2;
        }
        // For the scene and the save state the command line wins and the script only fills gaps.
        // The seed below works the other way round.
        if (o.scene.empty()) o.scene = script.scene;
        if (o.saveState.empty()) o.saveState = engine::saveStatePath(script);
        // A replay needs the random source it was recorded with.
        if (script.hasSeed && script.seed != o.seed) {
            // Options().seed is the default, 1, so the message appears only when another seed was
            // asked for. With a script seed of 7, --seed 5 prints it, while --seed 1 is replaced
            // silently.
            if (o.seed != Options().seed) {
                std::fprintf(stderr, "burstrunner: %s was recorded with seed %llu; using it instead of %llu\n",
                             o.inputScript.c_str(), static_cast<unsigned long long>(script.seed),
                             static_cast<unsigned long long>(o.seed));
            }
            o.seed = script.seed;
        }
    }
    engine::setScreenSize(o.width, o.height);
    engine::World world;
    if (!prepareWorld(world, o)) return 2;
    engine::InputSystem& input = world.ensureSubsystem<engine::InputSystem>();
    if (scripted) input.playScript(std::move(script));
    if (!o.recordScript.empty()) {
        std::string why;
        // Gets the seed after the script has had its say, so a recording made during a replay is
        // given the seed really in use.
        if (!input.startRecording(world, o.recordScript, o.seed, why)) {
            std::fprintf(stderr, "burstrunner: %s\n", why.c_str());
            return 2;
        }
    }
    const float dt = 1.0f / 60.0f;
    for (long long f = 1; f <= o.frames; ++f) {
        world.runFrame(dt);
        if (!input.scriptError().empty()) {
            // Flushed first so that samples already printed come before the error when both
            // streams share one output.
            std::fflush(stdout);
            std::fprintf(stderr, "%s\n", input.scriptError().c_str());
            input.stopRecording();
            return 2;
        }
        // The test for above zero also keeps the remainder from dividing by zero.
        if (o.watchEvery > 0 && !o.watch.empty() && f % o.watchEvery == 0) {
            std::printf("frame=%lld %s\n", f, watchLine(world, o.watch).c_str());
        }
    }
    if (!input.stopRecording()) {
        std::fflush(stdout);
        std::fprintf(stderr, "burstrunner: the recording is incomplete: %s\n", input.recorder().error().c_str());
        return 1;
    }
    // Undelivered lines only cause a warning; the exit status stays as it is.
    if (scripted && input.scriptLinesLeft() > 0) {
        std::fprintf(stderr, "burstrunner: %s: %zu line%s after frame %lld not delivered\n", o.inputScript.c_str(),
                     input.scriptLinesLeft(), input.scriptLinesLeft() == 1 ? "" : "s", static_cast<long long>(o.frames));
    }
    // Samples the last frame unless the loop just did. With --watch-every 60, 150 frames print at
    // 60, 120 and here at 150, while 120 frames print nothing more here.
    if (!o.watch.empty() && (o.watchEvery == 0 || o.frames % o.watchEvery != 0)) {
        std::printf("frame=%lld %s\n", static_cast<long long>(o.frames), watchLine(world, o.watch).c_str());
    }
    std::printf("%s\n", summaryLine(world, o.frames).c_str());
    std::fflush(stdout);
    if (!o.screenshot.empty() && !writeScreenshot(world, o.screenshot, o.width, o.height)) return 1;
    return 0;
}

}  // namespace app
