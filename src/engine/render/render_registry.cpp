/*
 * Keeps cameras, sprites and texts in lists with constant-time add and remove, because each
 * component stores its own slot in registryIndex_, negative while unlisted. One macro writes the
 * same pair of methods for the three types. The lists hold plain pointers, so a component must be
 * removed before it is destroyed.
 */
#include "engine/render/render_registry.hpp"

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_renderer.hpp"

namespace engine {
namespace {
template <class T>
void insert(std::vector<T*>& v, T& item, int& index) {
    // A second add of a listed item changes nothing, so no duplicates arise.
    if (index >= 0) return;
    index = static_cast<int>(v.size());
    v.push_back(&item);
}
}  // namespace

// Swap-removal: the order of the lists is not the drawing order (sorting decides that).
#define ENGINE_REGISTRY_LIST(Type, list)                                                      \
    void RenderRegistry::add(Type& item) { insert(list, item, item.registryIndex_); }          \
    void RenderRegistry::remove(Type& item) {                                                  \
        int i = item.registryIndex_;                                                           \
        if (i < 0 || static_cast<std::size_t>(i) >= list.size() || list[static_cast<std::size_t>(i)] != &item) return; \
        list[static_cast<std::size_t>(i)] = list.back();                                       \
        list[static_cast<std::size_t>(i)]->registryIndex_ = i;                                 \
        list.pop_back();                                                                       \
        item.registryIndex_ = -1;                                                              \
    }
// Removing slot 1 of four moves slot 3's item there and sets its index to 1. When the removed item
// is itself last, the closing -1 must come after that rewrite.
ENGINE_REGISTRY_LIST(Camera, cameras_)
ENGINE_REGISTRY_LIST(SpriteRenderer, sprites_)
ENGINE_REGISTRY_LIST(TextRenderer, texts_)
#undef ENGINE_REGISTRY_LIST

Camera* RenderRegistry::mainCamera() const {
    Camera* first = nullptr;
    for (Camera* c : cameras_) {
        if (c->gameObject().isDestroyed()) continue;
        if (c->gameObject().name() == "Main Camera") return c;
        if (!first) first = c;
    }
    return first;
}

std::uint32_t RenderRegistry::nextSequence() {
    static std::uint32_t next = 0;
    return ++next;
}

}  // namespace engine
