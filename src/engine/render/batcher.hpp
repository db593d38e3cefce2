#pragma once
// Collects textured triangles and hands them to SDL_RenderGeometry in as few calls as the
// texture changes allow. Buffers are kept between frames, so drawing does not allocate.
#include <SDL.h>

#include <vector>

namespace engine {

class Batcher {
public:
    explicit Batcher(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Corners in order top-left, top-right, bottom-right, bottom-left (any winding works).
    void quad(SDL_Texture* texture, const SDL_Vertex v[4]);
    // A convex fan around v[0].
    void fan(SDL_Texture* texture, const SDL_Vertex* v, int count);
    void flush();

    int drawCalls() const { return drawCalls_; }
    void resetStats() { drawCalls_ = 0; }

private:
    void use(SDL_Texture* texture);
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
