#pragma once
// The renderer plugged into a world's frame (step 9), for a window. Exists only where there is
// something to draw on: headless runs never create it, so they never touch SDL video.
#include <SDL.h>

#include "engine/core/world.hpp"
#include "engine/render/frame_time_overlay.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class RenderSystem : public Subsystem {
public:
    explicit RenderSystem(SDL_Renderer* sdl) : renderer_(sdl) {}
    void frameBegin(World&) override { meter_.beginFrame(); }
    void render(World& world) override;
    void sceneLoaded(World& world) override;
    Renderer& renderer() { return renderer_; }
    const FrameTimeMeter& meter() const { return meter_; }

private:
    Renderer renderer_;
    FrameTimeMeter meter_;
};

}  // namespace engine
