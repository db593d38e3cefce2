/*
 * Lists a text component in its world's RenderRegistry while it is enabled, and registers its
 * fields under their names. onEnable adds it, onDisable takes it out, and the destructor covers
 * one destroyed while still listed.
 */
#include "engine/render/text_renderer.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/render/render_registry.hpp"

namespace engine {
namespace {
const auto reg = registerComponent<TextRenderer>("TextRenderer")
                     .field<&TextRenderer::text>("text")
                     .field<&TextRenderer::fontSize>("fontSize")
                     .field<&TextRenderer::color>("color")
                     .field<&TextRenderer::outlineColor>("outlineColor")
                     .field<&TextRenderer::bold>("bold")
                     .field<&TextRenderer::alignment>("alignment")
                     .field<&TextRenderer::sortingLayer>("sortingLayer")
                     .field<&TextRenderer::sortingOrder>("sortingOrder");
}  // namespace

void TextRenderer::onEnable() {
    // 0 means no number drawn yet; a non-zero one is kept through disabling and enabling again.
    if (sequence_ == 0) sequence_ = RenderRegistry::nextSequence();
    world().ensureSubsystem<RenderRegistry>().add(*this);
}

void TextRenderer::onDisable() {
    if (auto* r = world().subsystem<RenderRegistry>()) r->remove(*this);
}

TextRenderer::~TextRenderer() {
    // The index starts at -1, so a component that was never enabled skips the registry.
    if (registryIndex_ >= 0 && hasWorld()) {
        if (auto* r = world().subsystem<RenderRegistry>()) r->remove(*this);
    }
}

TextAlign TextRenderer::alignmentValue() const {
    if (alignment == "Left" || alignment == "left") return TextAlign::Left;
    if (alignment == "Right" || alignment == "right") return TextAlign::Right;
    // Any other spelling, such as "RIGHT", centres the text.
    return TextAlign::Center;
}

}  // namespace engine
