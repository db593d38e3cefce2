#pragma once
// A fault of the scene met by a menu component: logged once, naming the scene, the object and
// the component, so the broken reference is easy to find; the step that needed it is skipped.
#include <string>

#include "engine/core/component.hpp"

namespace game {

void reportMenuFault(const engine::Component& where, const std::string& what);

}  // namespace game
