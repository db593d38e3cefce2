/*
 * Holds the registered overlay drawers sorted by order and calls them in turn.
 */
#include "engine/render/painter.hpp"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
struct Overlay {
    int order;
    OverlayDrawer drawer;
};
std::vector<Overlay>& overlays() {
    // Built on first call, so static initialisers in other files can register before main.
    static std::vector<Overlay> v;
    return v;
}
}  // namespace

void registerOverlay(int order, OverlayDrawer drawer) {
    auto& v = overlays();
    v.push_back(Overlay{order, std::move(drawer)});
    // A stable sort keeps registration order among equal orders.
    std::stable_sort(v.begin(), v.end(), [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
}

void drawOverlays(World& world, Painter& painter) {
    for (auto& o : overlays()) o.drawer(world, painter);
}

}  // namespace engine
