#pragma once
// Draws one vector sprite (assets/sprites/NAME.json, baked at load) at its object's transform.
// A negative x or y scale flips it. Sorting layer, then order, then depth decide what is on top.
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/tintable.hpp"
#include "engine/render/material.hpp"

namespace engine {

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
};

}  // namespace engine
