#pragma once
// Size of the drawable screen in pixels. The window sets it; headless runs use 1280 x 720.
#include "engine/core/math.hpp"

namespace engine {

Vec2 screenSize();
void setScreenSize(int width, int height);

}  // namespace engine
