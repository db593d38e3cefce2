#pragma once
#include <string>

namespace engine {
class World;
}

namespace app {

// Draws the world's current frame offscreen with the software renderer and writes it as PNG.
// Returns false (after printing why) when it cannot.
bool writeScreenshot(engine::World& world, const std::string& path, int width, int height);

}  // namespace app
