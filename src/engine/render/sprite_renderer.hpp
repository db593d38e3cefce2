#pragma once
// Draws one vector sprite (assets/sprites/NAME.json, baked at load) at its object's transform.
// A negative x or y scale flips it. Sorting layer, then order, then depth (farther first)
// decide what is on top; equals keep creation order. "material" sets colour properties in a
// scene: "material": {"_AddColor": [1, 1, 1, 0.5]}.
#include <cstdint>
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/tintable.hpp"
#include "engine/render/material.hpp"

namespace engine {

struct BakedSprite;

class SpriteRenderer : public Component, public Tintable {
public:
    SpriteRef sprite;
    std::int32_t frame = 0;
    Color color{1, 1, 1, 1};
    std::string sortingLayer = "Default";
    std::int32_t sortingOrder = 0;
    // Drawn size in world units at scale 1; 0 uses the sprite's own size.
    Vec2 size{0, 0};
    Material material;

    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
    void setFrame(int f) override { frame = f; }

    void onEnable() override;
    void onDisable() override;
    ~SpriteRenderer() override;

    // Kept by the renderer between frames so a frame does no name look-ups; not designer data.
    struct DrawCache {
        std::string layerName;
        int layerIndex = -1;
        std::string spriteName;
        BakedSprite* baked = nullptr;
        std::uint64_t bakedGeneration = 0;
        std::uint32_t sequence = 0;
    };
    DrawCache& drawCache() const { return cache_; }

private:
    friend class RenderRegistry;
    int registryIndex_ = -1;
    mutable DrawCache cache_;
};

}  // namespace engine
