// Frame cost of animators: N objects, each running a looping two-track clip with an event,
// stepped one 60 Hz frame at a time. Reports nanoseconds per animator per frame.
#include <benchmark/benchmark.h>

#include "engine/anim/anim_parse.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace {

// Fills a world with N objects, each with a child, a Stepper and an Animator, and times whole
// world frames. One controller is parsed before the timing starts and handed to every animator, so
// parsing is not in the figure. Nothing here sets the Hurt trigger.
class Stepper : public engine::Component {
public:
    int steps = 0;
    void Step() { ++steps; }
};
// The op name has to match the "call" of the walk clip's event in the controller text.
const auto regStepper = engine::registerComponent<Stepper>("BenchStepper").op<&Stepper::Step>("Step");

const char* kController = R"({
  "parameters": [{"name": "Hurt", "type": "trigger"}],
  "clips": {
    "walk": {"length": 1, "loop": true,
      "tracks": [{"property": "position", "keys": [[0, 0, 0], [0.5, 1, 0.2], [1, 0, 0]]},
                 {"path": "Body", "property": "rotation", "keys": [[0, -10], [0.5, 10], [1, -10]]}],
      "events": [{"time": 0.5, "call": "Step"}]},
    "hurt": {"length": 0.3, "tracks": [{"property": "scale", "keys": [[0, 1, 1], [0.3, 1.2, 1.2]]}]}
  },
  "states": [
    {"name": "Walk", "clip": "walk", "transitions": [{"to": "Hurt", "when": [{"trigger": "Hurt"}]}]},
    {"name": "Hurt", "clip": "hurt", "transitions": [{"to": "Walk", "exitTime": 1}]}
  ]
})";

void BM_AnimatorFrame(benchmark::State& state) {
    std::vector<std::string> errors;
    engine::AnimControllerPtr controller = engine::parseAnimController("bench", "anim/bench.json", kController, errors);
    if (!controller) {
        state.SkipWithError("controller does not parse");
        return;
    }
    engine::World world;
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go = world.createObject("o");
        // The rotation track looks for the path "Body", so the child must carry that name.
        world.createObject("Body", go);
        go->addComponent<Stepper>();
        go->addComponent<engine::Animator>()->useController(controller);
    }
    // One untimed frame first, so the start-up work of the new components stays out of the figure.
    world.runFrame(1.0f / 60.0f);
    for (auto _ : state) world.runFrame(1.0f / 60.0f);
    // The inverted rate is time / (iterations * n): a 500 us frame with 1000 animators gives 500
    // ns each.
    state.counters["ns_per_animator"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AnimatorFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
