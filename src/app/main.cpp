#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/headless.hpp"
#include "app/options.hpp"
#include "app/soak.hpp"
#include "engine/ads/ad_settings.hpp"
#include "engine/core/assets.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/input/key_bindings.hpp"
#include "engine/platform/paths.hpp"

namespace app {
int runWindowed(const Options& options);

namespace {

// Everything `check` reports: the scenes and templates, then the configuration files the
// engine reads at start-up. A folder without scenes is a mistake too (a wrong --assets path
// must not pass as "0 problems").
std::vector<std::string> checkProblems() {
    if (engine::listAssets(engine::AssetKind::Scene).empty()) {
        return {engine::assetRoot() + ": no scenes found (expected scenes/*.json under the asset folder)"};
    }
    std::vector<std::string> problems = engine::checkAllAssets();
    // A missing configuration file has its defaults at run time; a broken one is a problem.
    auto present = [](const char* rel) {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::path(engine::assetRoot()) / rel, ec);
    };
    if (present(engine::KeyBindings::kPath)) engine::KeyBindings::load(problems);
    if (present(engine::AdSettings::kPath)) engine::AdSettings::load(problems);
    return problems;
}

}  // namespace
}  // namespace app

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
            auto problems = app::checkProblems();
            for (const auto& p : problems) std::printf("%s\n", p.c_str());
            std::printf("check: %zu problem%s in %s\n", problems.size(), problems.size() == 1 ? "" : "s",
                        engine::assetRoot().c_str());
            return problems.empty() ? 0 : 2;
        }
        case app::Options::Command::Play:
            break;
    }
    if (options.soakSeconds > 0) return app::runSoak(options);
    if (options.headless) return app::runHeadless(options);
    return app::runWindowed(options);
}
