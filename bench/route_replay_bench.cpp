// Every route of tests/e2e/routes/ replayed as CI replays it: the real program, one run per
// route on a fresh save folder, to the clear and the saved records. Reports the wall time of one
// pass over all routes ("all_routes_s", goal under 60) and the number of routes ("routes").
// The burstrunner program is the one built beside this benchmark.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/input_script.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kRoutes = std::string(BURST_ASSET_DIR) + "/../tests/e2e/routes";

std::string program() {
    std::error_code ec;
    return (fs::read_symlink("/proc/self/exe", ec).parent_path() / "burstrunner").string();
}

struct Route {
    std::string path;
    long frames;
};

std::vector<Route> routes() {
    std::vector<Route> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(kRoutes, ec)) {
        if (e.path().extension() != ".txt") continue;
        engine::InputScript s;
        std::vector<std::string> errors;
        if (!engine::loadInputScript(e.path().string(), s, errors)) continue;
        out.push_back({e.path().string(), static_cast<long>((s.lines.empty() ? 0 : s.lines.back().frame) + 600)});
    }
    std::sort(out.begin(), out.end(), [](const Route& a, const Route& b) { return a.path < b.path; });
    return out;
}

void BM_ReplayEveryRoute(benchmark::State& state) {
    const std::vector<Route> all = routes();
    const std::string exe = program();
    char dir[] = "/tmp/burst-route-bench-XXXXXX";
    if (!mkdtemp(dir)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (const Route& r : all) {
            fs::remove_all(std::string(dir) + "/save.db");
            const std::string cmd = exe + " --headless --frames " + std::to_string(r.frames) + " --input " + r.path +
                                    " --save-dir " + dir + " > /dev/null 2>&1";
            if (std::system(cmd.c_str()) != 0) state.SkipWithError(("replay failed: " + r.path).c_str());
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    fs::remove_all(dir);
    state.counters["routes"] = static_cast<double>(all.size());
    state.counters["all_routes_s"] = seconds;
}
BENCHMARK(BM_ReplayEveryRoute)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
