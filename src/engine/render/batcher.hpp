#pragma once
// Collects textured triangles and hands them to SDL_RenderGeometry in as few calls as the
// texture and blending changes allow. Buffers are kept between frames, so drawing does not
// allocate. It also counts the screen pixels it covers, blended and not, for the overdraw figure.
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
    // Triangles from now on replace what is below them (false) or blend over it (true, the
    // default). Opaque pieces use false: cheaper to draw, and nothing to mix.
    void setBlend(bool blend);

    int drawCalls() const { return drawCalls_; }
    // `screenW` x `screenH` bounds the pixel counts.
    void resetStats(float screenW, float screenH);
    double blendedPixels() const { return blended_; }
    double opaquePixels() const { return opaque_; }

private:
    void use(SDL_Texture* texture);
    void count(const SDL_Vertex* v, int n);
    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    bool blend_ = true, batchBlend_ = true;
    float screenW_ = 0, screenH_ = 0;
    double blended_ = 0, opaque_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};

}  // namespace engine
