#include "app/headless.hpp"

#include <cstdio>

#include "app/screenshot.hpp"
#include "app/watch.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/platform/paths.hpp"

namespace app {

std::string firstScene() {
    if (engine::World::sceneExists("LogoPage")) return "LogoPage";
    auto scenes = engine::listAssets(engine::AssetKind::Scene);
    return scenes.empty() ? std::string() : scenes.front();
}

bool prepareWorld(engine::World& world, const Options& o) {
    world.random().reseed(o.seed);
    if (!o.saveDir.empty()) engine::setSaveDirOverride(o.saveDir);
    std::string scene = o.scene.empty() ? firstScene() : o.scene;
    if (scene.empty()) {
        std::fprintf(stderr, "burstrunner: no scenes under %s/scenes\n", engine::assetRoot().c_str());
        return false;
    }
    bool loaded = false;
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

int runHeadless(const Options& o) {
    engine::World world;
    if (!prepareWorld(world, o)) return 2;
    const float dt = 1.0f / 60.0f;
    for (long long f = 1; f <= o.frames; ++f) {
        world.runFrame(dt);
        if (o.watchEvery > 0 && !o.watch.empty() && f % o.watchEvery == 0) {
            std::printf("frame=%lld %s\n", f, watchLine(world, o.watch).c_str());
        }
    }
    if (!o.watch.empty() && (o.watchEvery == 0 || o.frames % o.watchEvery != 0)) {
        std::printf("frame=%lld %s\n", static_cast<long long>(o.frames), watchLine(world, o.watch).c_str());
    }
    std::printf("%s\n", summaryLine(world, o.frames).c_str());
    std::fflush(stdout);
    if (!o.screenshot.empty() && !writeScreenshot(world, o.screenshot, o.width, o.height)) return 1;
    return 0;
}

}  // namespace app
