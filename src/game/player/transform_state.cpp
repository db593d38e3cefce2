/*
 * Records the parent once in awake; later changes go through setOriginalParent.
 */
#include "game/player/transform_state.hpp"

#include "engine/core/registry.hpp"

namespace game {

void TransformState::awake() { originalParent_ = transform().parent(); }

static const auto reg = engine::registerComponent<TransformState>("TransformState");

}  // namespace game
