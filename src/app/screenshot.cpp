// Placeholder until the render module lands: says plainly that no picture can be written.
#include "app/screenshot.hpp"

#include <cstdio>

namespace app {
bool writeScreenshot(engine::World&, const std::string& path, int, int) {
    std::fprintf(stderr, "burstrunner: cannot write %s: this build has no renderer yet\n", path.c_str());
    return false;
}
}  // namespace app
