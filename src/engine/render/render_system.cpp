#include "engine/render/render_system.hpp"

#include "engine/render/render_registry.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

// Bakes the new scene's sprites now rather than in its first frames.
void RenderSystem::sceneLoaded(World& world) {
    auto* reg = world.subsystem<RenderRegistry>();
    if (!reg) return;
    for (SpriteRenderer* s : reg->sprites()) {
        if (!s->sprite.name.empty()) renderer_.sprites().get(s->sprite.name);
    }
}

}  // namespace engine
