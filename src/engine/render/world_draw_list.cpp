/*
 * Keeps one process-wide list of drawer callbacks and runs them in registration order, handing
 * each a WorldDrawList that forwards sprites and view queries to the renderer.
 */
#include "engine/render/world_draw_list.hpp"

#include <vector>

#include "engine/render/renderer.hpp"

namespace engine {
namespace {
std::vector<WorldDrawer>& drawers() {
    // Built on the first call, so registering from another file's static initialiser works.
    static std::vector<WorldDrawer> d;
    return d;
}
}  // namespace

void registerWorldDrawer(WorldDrawer drawer) { drawers().push_back(std::move(drawer)); }

void runWorldDrawers(World& world, WorldDrawList& list) {
    for (auto& d : drawers()) d(world, list);
}

void WorldDrawList::addSprite(const SpriteRef& sprite, int frame, Vec2 center, Vec2 size, Color tint,
                              const std::string& sortingLayer, int sortingOrder, float depth, float rotationDeg,
                              Color addColor) {
    renderer_.drawWorldSprite(sprite, frame, center, size, tint, sortingLayer, sortingOrder, depth, rotationDeg,
                              addColor);
}

const CameraView& WorldDrawList::view() const { return renderer_.view(); }

void WorldDrawList::visibleRect(float depth, Vec2& min, Vec2& max) const {
    const CameraView& v = renderer_.view();
    // Screen y grows downward: with an 800 by 600 screen, {0, 600} gives min and {800, 0} gives
    // max.
    Vec3 a = v.screenToWorld({0, v.screen.y}, depth);
    Vec3 b = v.screenToWorld({v.screen.x, 0}, depth);
    min = {a.x, a.y};
    max = {b.x, b.y};
}

}  // namespace engine
