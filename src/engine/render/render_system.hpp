#pragma once
// The renderer plugged into a world's frame (step 9), for a window. Exists only where there is
// something to draw on: headless runs never create it, so they never touch SDL video.
#include <SDL.h>

#include "engine/core/world.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class RenderSystem : public Subsystem {
public:
    explicit RenderSystem(SDL_Renderer* sdl) : renderer_(sdl) {}
    void render(World& world) override { renderer_.drawFrame(world); }
    void sceneLoaded(World& world) override;
    Renderer& renderer() { return renderer_; }

private:
    Renderer renderer_;
};

}  // namespace engine
