#pragma once
// Lets other modules put sprites into the world's sorted drawing without the renderer knowing
// their types: a tile map registers a drawer and adds its tiles each frame.
//
//   engine::registerWorldDrawer([](engine::World& w, engine::WorldDrawList& list) {
//       for (const auto& t : tiles) list.addSprite(t.sprite, 0, t.center, t.size, {1, 1, 1, 1}, "Default", 0);
//   });
//
// Sprites added here are sorted with every SpriteRenderer by layer, order, then depth.
#include <functional>
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/math.hpp"
#include "engine/render/camera.hpp"

namespace engine {

class World;
class Renderer;

class WorldDrawList {
public:
    explicit WorldDrawList(Renderer& r) : renderer_(r) {}
    // A sprite frame stretched over the world rectangle centred on `center` (its pivot is not
    // used), at `depth`, turned by `rotationDeg` counter-clockwise. Off-screen ones cost little.
    void addSprite(const SpriteRef& sprite, int frame, Vec2 center, Vec2 size, Color tint,
                   const std::string& sortingLayer, int sortingOrder, float depth = 0, float rotationDeg = 0,
                   Color addColor = {1, 1, 1, 0});
    const CameraView& view() const;
    // World rectangle visible at a depth: min and max corners. Lets a drawer skip whole rows.
    void visibleRect(float depth, Vec2& min, Vec2& max) const;

private:
    Renderer& renderer_;
};

using WorldDrawer = std::function<void(World&, WorldDrawList&)>;
// Drawers run every frame that the world is drawn, in registration order.
void registerWorldDrawer(WorldDrawer drawer);
void runWorldDrawers(World& world, WorldDrawList& list);

}  // namespace engine
