/*
 * Destroys the component's own object through the world; RemoveObject is registered as an
 * operation so that it can be called by name.
 */
#include "game/player/animation_end_remover.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace game {

void AnimationEndRemover::RemoveObject() { world().destroy(&gameObject()); }

static const auto reg = engine::registerComponent<AnimationEndRemover>("AnimationEndRemover")
                            .op<&AnimationEndRemover::RemoveObject>("RemoveObject");

}  // namespace game
