#pragma once
// Controllers by name (assets/anim/NAME.json), each read and checked once per run and shared
// by every animator that names it. A broken file is remembered with its errors, so asking
// again costs nothing and reports the same text.
#include <string>

#include "engine/anim/anim_controller.hpp"

namespace engine {

// The controller, or null with every problem (file, JSON place, what is wrong) in `error`.
AnimControllerPtr findAnimController(const std::string& name, std::string& error);
// Forgets every loaded controller (tests that swap the asset folder).
void clearAnimControllerCache();

}  // namespace engine
