/*
 * Gathers triangles into a pending batch and sends it to SDL when the texture or blend mode
 * changes. Both drawing methods first call use, which may flush, then add to the pixel counts and
 * append their vertices. The last batch stays pending until flush is called, so the owner has to
 * do that before presenting the frame.
 */
#include "engine/render/batcher.hpp"

#include <cmath>

#include "engine/render/quad_clip.hpp"

namespace engine {

void Batcher::use(SDL_Texture* texture) {
    // The flush comes before the assignments because it draws with the old texture and blend mode.
    if ((texture != texture_ || blend_ != batchBlend_) && !vertices_.empty()) flush();
    texture_ = texture;
    batchBlend_ = blend_;
}

// Takes effect at the next draw, so switching back and forth with nothing drawn between splits no
// batch.
void Batcher::setBlend(bool blend) { blend_ = blend; }

void Batcher::resetStats(float screenW, float screenH) {
    drawCalls_ = 0;
    blended_ = opaque_ = 0;
    screenW_ = screenW;
    screenH_ = screenH;
}

void Batcher::count(const SDL_Vertex* v, int n) {
    // Nothing is counted until resetStats has set a positive width.
    if (n < 3 || n > 4 || !(screenW_ > 0)) return;
    ClipVertex in[4], out[kMaxClipCorners];
    for (int i = 0; i < n; ++i) in[i] = ClipVertex{v[i].position, {}, {}};
    const int m = clipToRect(in, n, 0, 0, screenW_, screenH_, out);
    // The shoelace sum gives twice the area, signed by winding, hence fabs and the half: a 10 x 4
    // rectangle sums to 80 and counts 40.
    double area = 0;
    for (int i = 0; i < m; ++i) {
        const SDL_FPoint& a = out[i].pos;
        const SDL_FPoint& b = out[(i + 1) % m].pos;
        area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    (blend_ ? blended_ : opaque_) += std::fabs(area) * 0.5;
}

void Batcher::quad(SDL_Texture* texture, const SDL_Vertex v[4]) {
    use(texture);
    count(v, 4);
    // Indices refer to the whole batch: with 4 vertices pending, a quad adds 4, 5, 6, 6, 7, 4.
    const int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), v, v + 4);
    const int idx[6] = {base, base + 1, base + 2, base + 2, base + 3, base};
    indices_.insert(indices_.end(), idx, idx + 6);
}

void Batcher::fan(SDL_Texture* texture, const SDL_Vertex* v, int count) {
    if (count < 3) return;
    use(texture);
    // Counted by triangle, since count accepts four corners at most; five corners make three
    // triangles.
    for (int i = 1; i + 1 < count; ++i) {
        const SDL_Vertex tri[3] = {v[0], v[i], v[i + 1]};
        this->count(tri, 3);
    }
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
    // SDL takes the texture's blend mode when the call is queued, so one texture can serve
    // blended and unblended batches in turn.
    // Untextured triangles take the renderer's own draw blend mode instead.
    const SDL_BlendMode mode = batchBlend_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
