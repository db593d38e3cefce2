/*
 * Deactivates its object without destroying it when the event calls AnimationEnd by its registered
 * name.
 */
#include "game/stage/animation_end_set_false.hpp"

#include "engine/core/registry.hpp"

namespace game {

void AnimationEndSetFalse::AnimationEnd() { gameObject().setActive(false); }

static const auto reg =
    engine::registerComponent<AnimationEndSetFalse>("AnimationEndSetFalse").op<&AnimationEndSetFalse::AnimationEnd>("AnimationEnd");

}  // namespace game
