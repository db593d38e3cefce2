// Until the desktop front end lands, playing runs the first scene headless.
#include <cstdio>

#include "app/headless.hpp"

namespace app {
int runWindowed(const Options& options) {
    Options o = options;
    if (o.frames < 0) o.frames = 600;
    std::fprintf(stderr, "burstrunner: no window yet; running %lld frames headless\n", static_cast<long long>(o.frames));
    return runHeadless(o);
}
}  // namespace app
