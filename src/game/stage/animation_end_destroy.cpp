/*
 * Destroys the parent, if there is one, and then the object itself when the event calls
 * AnimationEnd by its registered name.
 */
#include "game/stage/animation_end_destroy.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace game {

void AnimationEndDestroy::AnimationEnd() {
    if (engine::GameObject* parent = gameObject().parent()) world().destroy(parent);
    world().destroy(&gameObject());
}

static const auto reg =
    engine::registerComponent<AnimationEndDestroy>("AnimationEndDestroy").op<&AnimationEndDestroy::AnimationEnd>("AnimationEnd");

}  // namespace game
