// Frame cost of the core loop: N objects, each with one trivial component, stepped one frame
// at a time. Reports nanoseconds per component per frame.
#include <benchmark/benchmark.h>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;
    void update() override { angle += world().time().deltaTime; }
};
const auto regSpinner = engine::registerComponent<Spinner>("BenchSpinner");

void BM_CoreFrame(benchmark::State& state) {
    engine::World world;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) world.createObject("o")->addComponent<Spinner>();
    world.runFrame(1.0f / 60.0f);  // first frame runs every start
    for (auto _ : state) world.runFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CoreFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
