#include "engine/render/quad_clip.hpp"

namespace engine {
namespace {

SDL_FPoint lerp(SDL_FPoint a, SDL_FPoint b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// One Sutherland-Hodgman pass against the half plane where sign * (axis coordinate - limit) <= 0.
int clipEdge(const ClipVertex* in, int n, bool yAxis, float limit, float sign, ClipVertex* out) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        const float da = sign * ((yAxis ? a.pos.y : a.pos.x) - limit);
        const float db = sign * ((yAxis ? b.pos.y : b.pos.x) - limit);
        const bool aIn = da <= 0, bIn = db <= 0;
        if (aIn && m < kMaxClipCorners) out[m++] = a;
        if (aIn != bIn && m < kMaxClipCorners) {
            const float t = da / (da - db);
            ClipVertex v{lerp(a.pos, b.pos, t), lerp(a.uv, b.uv, t), lerp(a.flashUv, b.flashUv, t)};
            // Exactly on the edge, so pieces cut along one line meet without a gap.
            (yAxis ? v.pos.y : v.pos.x) = limit;
            out[m++] = v;
        }
    }
    return m;
}

}  // namespace

int clipToRect(const ClipVertex* in, int n, float x0, float y0, float x1, float y1, ClipVertex out[kMaxClipCorners]) {
    if (n < 3 || n > kMaxClipCorners) return 0;
    ClipVertex tmp[kMaxClipCorners];
    n = clipEdge(in, n, false, x0, -1, tmp);
    n = clipEdge(tmp, n, false, x1, 1, out);
    n = clipEdge(out, n, true, y0, -1, tmp);
    n = clipEdge(tmp, n, true, y1, 1, out);
    return n >= 3 ? n : 0;
}

}  // namespace engine
