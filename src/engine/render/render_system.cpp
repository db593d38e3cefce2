#include "engine/render/render_system.hpp"


namespace engine {

// Bakes the new scene's sprites now rather than in its first frames.
void RenderSystem::sceneLoaded(World& world) { renderer_.preload(world); }

}  // namespace engine
