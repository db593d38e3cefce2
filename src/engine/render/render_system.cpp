#include "engine/render/render_system.hpp"


namespace engine {

void RenderSystem::render(World& world) {
    meter_.beginDraw();
    renderer_.drawFrame(world);
    // Shown figures include handing the frame to the GPU driver, not only building it.
    if (frameTimeOverlayShown()) SDL_RenderFlush(renderer_.sdl());
    meter_.endDraw();
}

// Bakes the new scene's sprites now rather than in its first frames.
void RenderSystem::sceneLoaded(World& world) { renderer_.preload(world); }

}  // namespace engine
