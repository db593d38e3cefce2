#pragma once
// The Painter of overlays on SDL, sharing the renderer's batches, atlas and text cache.
#include "engine/render/painter.hpp"

namespace engine {

class Renderer;

class SdlPainter : public Painter {
public:
    explicit SdlPainter(Renderer& r) : r_(r) {}
    Vec2 screenSize() const override;
    void fillRect(const RectF& r, Color c) override;
    void fillRoundedRect(const RectF& r, float radius, Color c) override;
    void drawSprite(const SpriteRef& sprite, int frame, const RectF& r, Color tint, Color addColor,
                    float rotationDeg = 0) override;
    void drawText(const std::string& utf8, const RectF& box, const TextStyle& style) override;
    Vec2 measureText(const std::string& utf8, const TextStyle& style) override;

private:
    Renderer& r_;
};

}  // namespace engine
