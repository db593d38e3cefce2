/*
 * Renders one frame of a world into an offscreen target and saves the picture, stopping at the
 * first step that fails.
 */
#include "app/screenshot.hpp"

#include <cstdio>

#include "engine/platform/screen.hpp"
#include "engine/render/offscreen.hpp"

namespace app {

bool writeScreenshot(engine::World& world, const std::string& path, int width, int height) {
    engine::OffscreenTarget target(width, height);
    if (!target.ok()) {
        std::fprintf(stderr, "burstrunner: cannot write %s: %s\n", path.c_str(), target.error().c_str());
        return false;
    }
    // The engine's screen size is matched to the target before drawing and is not put back
    // afterwards.
    engine::setScreenSize(width, height);
    target.renderer().drawFrame(world);
    std::string error;
    if (!target.savePng(path, error)) {
        std::fprintf(stderr, "burstrunner: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace app
