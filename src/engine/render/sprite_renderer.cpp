#include "engine/render/sprite_renderer.hpp"

#include "engine/core/registry.hpp"

namespace engine {
namespace {
const auto reg = registerComponent<SpriteRenderer>("SpriteRenderer")
                     .field<&SpriteRenderer::sprite>("sprite")
                     .field<&SpriteRenderer::frame>("frame")
                     .field<&SpriteRenderer::color>("color")
                     .field<&SpriteRenderer::sortingLayer>("sortingLayer")
                     .field<&SpriteRenderer::sortingOrder>("sortingOrder")
                     .field<&SpriteRenderer::size>("size");
}  // namespace
}  // namespace engine
