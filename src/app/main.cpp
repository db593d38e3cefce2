#include <cstdio>
#include <cstdlib>

#include "app/headless.hpp"
#include "app/options.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/platform/paths.hpp"

namespace app {
int runWindowed(const Options& options);
}

int main(int argc, char** argv) {
    app::Options options;
    std::string error;
    if (!app::parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "burstrunner: %s\n%s", error.c_str(), app::usageText());
        return 2;
    }
    if (!options.assets.empty()) {
        engine::setAssetRoot(options.assets);
    } else if (!std::getenv("BURSTRUNNER_ASSETS")) {
        // An installed or packed copy finds its own assets; a build tree falls back to the
        // source folder it was built from.
        std::string own = engine::programAssetDir();
        if (!own.empty()) engine::setAssetRoot(own);
    }
    switch (options.command) {
        case app::Options::Command::Help:
            std::printf("%s", app::usageText());
            return 0;
        case app::Options::Command::Check: {
            auto problems = engine::checkAllAssets();
            for (const auto& p : problems) std::printf("%s\n", p.c_str());
            std::printf("check: %zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s",
                        engine::assetRoot().c_str());
            return problems.empty() ? 0 : 2;
        }
        case app::Options::Command::Play:
            break;
    }
    if (options.headless) return app::runHeadless(options);
    return app::runWindowed(options);
}
