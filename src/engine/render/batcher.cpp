#include "engine/render/batcher.hpp"

namespace engine {

void Batcher::use(SDL_Texture* texture) {
    if (texture != texture_ && !vertices_.empty()) flush();
    texture_ = texture;
}

void Batcher::quad(SDL_Texture* texture, const SDL_Vertex v[4]) {
    use(texture);
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + 4);
    const int idx[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
    indices_.insert(indices_.end(), idx, idx + 6);
}

void Batcher::fan(SDL_Texture* texture, const SDL_Vertex* v, int count) {
    if (count < 3) return;
    use(texture);
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + count);
    for (int i = 1; i + 1 < count; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void Batcher::flush() {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
