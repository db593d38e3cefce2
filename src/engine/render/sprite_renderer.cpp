/*
 * Makes the sprite component known to scenes by registering its fields, and keeps it listed in the
 * world's RenderRegistry while enabled. Enabling adds it, disabling removes it, and the destructor
 * covers one that is still listed.
 */
#include "engine/render/sprite_renderer.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/render/material_field.hpp"
#include "engine/render/render_registry.hpp"

namespace engine {
namespace {
const auto reg = registerComponent<SpriteRenderer>("SpriteRenderer")
                     .field<&SpriteRenderer::sprite>("sprite")
                     .field<&SpriteRenderer::frame>("frame")
                     .field<&SpriteRenderer::color>("color")
                     .field<&SpriteRenderer::sortingLayer>("sortingLayer")
                     .field<&SpriteRenderer::sortingOrder>("sortingOrder")
                     .field<&SpriteRenderer::size>("size")
                     .field<&SpriteRenderer::material>("material");
}  // namespace

void SpriteRenderer::onEnable() {
    // Given once and kept through later disabling, so switching an object off and on does not
    // change its place among equals.
    if (cache_.sequence == 0) cache_.sequence = RenderRegistry::nextSequence();
    world().ensureSubsystem<RenderRegistry>().add(*this);
}

void SpriteRenderer::onDisable() {
    if (auto* r = world().subsystem<RenderRegistry>()) r->remove(*this);
}

SpriteRenderer::~SpriteRenderer() {
    // Removing it here keeps the registry from holding a pointer to a destroyed component.
    if (registryIndex_ >= 0 && hasWorld()) {
        if (auto* r = world().subsystem<RenderRegistry>()) r->remove(*this);
    }
}

}  // namespace engine
