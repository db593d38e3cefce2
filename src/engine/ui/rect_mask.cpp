/*
 * Registers RectMask without fields; the component only marks its object as clipping.
 */
#include "engine/ui/rect_mask.hpp"

#include "engine/core/registry.hpp"

namespace engine {
static const auto reg = registerComponent<RectMask>("RectMask");
}  // namespace engine
