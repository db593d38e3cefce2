/*
 * Records each animation event with the animator's time and the object's local x, and registers
 * the probe so that scenes can add it as "AnimEventProbe" and events can call its operations by
 * name.
 */
#include "anim_test_support.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/transform.hpp"

namespace anim_test {

void EventProbe::record(const std::string& op) {
    auto* a = gameObject().getComponent<engine::Animator>();
    // A time of -1 marks an object without an Animator.
    calls.push_back(Call{op, a ? a->stateTime() : -1.0f, transform().localPosition().x});
}

namespace {
const auto reg = engine::registerComponent<EventProbe>("AnimEventProbe")
                     .op<&EventProbe::A>("A")
                     .op<&EventProbe::B>("B")
                     .op<&EventProbe::Mark>("Mark")
                     .op<&EventProbe::End>("End")
                     .op<&EventProbe::HideSelf>("HideSelf");
}  // namespace

}  // namespace anim_test
