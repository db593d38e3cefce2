/*
 * Fills vector paths with antialiased colour into a premultiplied RGBA buffer and converts the
 * result to straight alpha. Shape helpers turn ellipses, rounded rectangles and strokes into
 * closed paths; Raster::fill turns paths into edges, walks rows of samples, counts covered samples
 * per pixel in cov_ and blends each finished pixel row over what px_ already holds. edges_,
 * crossings_, lut_ and cov_ are scratch storage kept between calls, and cov_ must be all zero when
 * a fill starts, which the row flush sees to. toRgba8 reads px_ and leaves it unchanged.
 */
#include "engine/render/rasterizer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
// A fully covered pixel therefore counts 4 x 4 = 16 samples, the top of the coverage range in
// blendOver.
constexpr int kSub = 4;  // samples per pixel along each axis

float signedArea(const Path& p) {
    double a = 0;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % n];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return static_cast<float>(a * 0.5);
}

int segmentsFor(float pixelRadius) {
    float r = pixelRadius > 0 ? pixelRadius : 0;
    // One segment for about 1.5 pixels of outline: radius 10 gives 62.8 / 1.5, rounded up to 42.
    int n = static_cast<int>(std::ceil(2 * kPi * r / 1.5f));
    return std::clamp(n, 8, 256);
}
}  // namespace

// Raster::fill counts winding, so overlapping pieces of one shape must all turn the same way or
// they would cancel where they overlap.
void orientPositive(Path& p) {
    if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
}

Raster::Raster(int width, int height)
    : w_(width > 0 ? width : 1), h_(height > 0 ? height : 1),
      px_(static_cast<std::size_t>(w_) * h_ * 4, 0), cov_(static_cast<std::size_t>(w_), 0) {}

namespace {
constexpr int kLutSize = 1024;

std::uint8_t byteOf(float v) { return static_cast<std::uint8_t>(clampf(v, 0, 1) * 255.0f + 0.5f); }

// Premultiplied RGBA packed little end first (r in the low byte).
std::uint32_t packPremultiplied(Color c) {
    const float a = clampf(c.a, 0, 1);
    return static_cast<std::uint32_t>(byteOf(c.r * a)) | static_cast<std::uint32_t>(byteOf(c.g * a)) << 8 |
           static_cast<std::uint32_t>(byteOf(c.b * a)) << 16 | static_cast<std::uint32_t>(byteOf(a)) << 24;
}

// v * f / 255, rounded, for bytes.
inline std::uint32_t mul255(std::uint32_t v, std::uint32_t f) {
    // Rounds without a division: 200 * 100 gives t = 20128, then 20206 >> 8 = 78, matching 20000 /
    // 255 = 78.4.
    const std::uint32_t t = v * f + 128;
    return (t + (t >> 8)) >> 8;
}

// Source over destination, both premultiplied; `cov` is coverage 0..16.
inline void blendOver(std::uint8_t* d, std::uint32_t src, std::uint32_t cov) {
    std::uint32_t sa = src >> 24;
    if (cov >= 16 && sa == 255) {
        std::memcpy(d, &src, 4);
        return;
    }
    std::uint32_t s[4] = {src & 0xFF, (src >> 8) & 0xFF, (src >> 16) & 0xFF, sa};
    if (cov < 16) {
        for (auto& v : s) v = (v * cov + 8) >> 4;
    }
    const std::uint32_t keep = 255 - s[3];
    // The sum stays within a byte as long as no source colour exceeds its alpha, which holds for
    // premultiplied colours with components up to 1.
    for (int c = 0; c < 4; ++c) d[c] = static_cast<std::uint8_t>(s[c] + mul255(d[c], keep));
}
}  // namespace

// All paths are counted together under the nonzero winding rule, so a path running the other way
// inside another cuts a hole. Each path is closed from its last point to its first.
void Raster::fill(const std::vector<Path>& paths, const Paint& paint) {
    if (!paint.present()) return;
    edges_.clear();
    float minY = 1e30f, maxY = -1e30f;
    for (const Path& p : paths) {
        const std::size_t n = p.size();
        if (n < 3) continue;
        for (std::size_t i = 0; i < n; ++i) {
            Vec2 a = p[i], b = p[(i + 1) % n];
            // A NaN or infinite point would spoil the row range and the ordering in the sorts.
            if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y))) continue;
            // A level edge crosses no sample row and would divide by zero in the interpolation
            // below.
            if (a.y == b.y) continue;
            Edge e = a.y < b.y ? Edge{a.x, a.y, b.x, b.y, 1} : Edge{b.x, b.y, a.x, a.y, -1};
            edges_.push_back(e);
            minY = std::min(minY, e.y0);
            maxY = std::max(maxY, e.y1);
        }
    }
    if (edges_.empty()) return;
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    const int subRows = h_ * kSub;
    // minY 1.3 starts at sample row 5, since 1.3 * 4 = 5.2; both ends are held inside the raster.
    int s0 = std::max(0, static_cast<int>(std::floor(minY * kSub)));
    int s1 = std::min(subRows, static_cast<int>(std::ceil(maxY * kSub)) + 1);
    if (s0 >= s1) return;

    // A gradient is looked up in a table of its colours, indexed by position along it.
    const bool linear = paint.kind == Paint::Kind::Linear && !paint.stops.empty();
    const std::uint32_t solid = packPremultiplied(paint.color);
    float gx = 0, gy = 0, g0 = 0;  // t = gx * x + gy * y + g0
    if (linear) {
        lut_.resize(kLutSize);
        for (int i = 0; i < kLutSize; ++i) {
            const float t = static_cast<float>(i) / (kLutSize - 1);
            lut_[static_cast<std::size_t>(i)] = packPremultiplied(paint.at(paint.from + (paint.to - paint.from) * t));
        }
        const Vec2 d = paint.to - paint.from;
        const float len2 = d.x * d.x + d.y * d.y;
        // t is the pixel's projection onto the line between the two gradient points, 0 at from and
        // 1 at to. When they coincide the factors stay 0 and the first table colour is used
        // throughout.
        if (len2 > 1e-12f) {
            gx = d.x / len2;
            gy = d.y / len2;
            g0 = -(paint.from.x * d.x + paint.from.y * d.y) / len2;
        }
    }
    const int samplesWide = w_ * kSub;
    int rowMin = w_, rowMax = -1;
    std::size_t firstEdge = 0;  // edges before this one end above the current sample row
    // Blends one pixel row from its coverage counts, then clears the counts and the range for the
    // next row.
    auto flushRow = [&](int py) {
        if (rowMax < rowMin) return;
        std::uint8_t* row = &px_[static_cast<std::size_t>(py) * w_ * 4];
        const float rowT = gy * (static_cast<float>(py) + 0.5f) + g0;
        for (int x = rowMin; x <= rowMax; ++x) {
            const std::uint32_t c = cov_[static_cast<std::size_t>(x)];
            if (!c) continue;
            cov_[static_cast<std::size_t>(x)] = 0;
            std::uint32_t col = solid;
            if (linear) {
                const float t = clampf(rowT + gx * (static_cast<float>(x) + 0.5f), 0, 1);
                col = lut_[static_cast<std::size_t>(t * (kLutSize - 1) + 0.5f)];
            }
            blendOver(row + x * 4, col, c);
        }
        rowMin = w_;
        rowMax = -1;
    };
    for (int s = s0; s < s1; ++s) {
        const float yc = (static_cast<float>(s) + 0.5f) / kSub;
        // Edges are sorted by their top; the leading ones that ended above are done for good.
        while (firstEdge < edges_.size() && edges_[firstEdge].y1 <= yc) ++firstEdge;
        crossings_.clear();
        for (std::size_t i = firstEdge; i < edges_.size(); ++i) {
            const Edge& e = edges_[i];
            // Later edges start lower still, because of the sort by top.
            if (e.y0 > yc) break;
            // With the test above this makes an edge cover y0 up to but not including y1, so a
            // vertex joining two edges in a downward run is counted once.
            if (yc >= e.y1) continue;
            float t = (yc - e.y0) / (e.y1 - e.y0);
            crossings_.emplace_back(e.x0 + (e.x1 - e.x0) * t, e.dir);
        }
        if (!crossings_.empty()) {
            std::sort(crossings_.begin(), crossings_.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
            int winding = 0;
            float spanStart = 0;
            for (const auto& [x, dir] : crossings_) {
                int before = winding;
                winding += dir;
                // A span opens when the winding leaves 0 and closes when it returns, so overlaps
                // inside it add no second count and a pixel's total stays within 16.
                if (before == 0 && winding != 0) {
                    spanStart = x;
                } else if (before != 0 && winding == 0) {
                    // Samples k with (k + 0.5) / kSub in [spanStart, x).
                    float k0f = std::ceil(spanStart * kSub - 0.5f), k1f = std::ceil(x * kSub - 0.5f);
                    int k0 = static_cast<int>(std::clamp(k0f, 0.0f, static_cast<float>(samplesWide)));
                    int k1 = static_cast<int>(std::clamp(k1f, 0.0f, static_cast<float>(samplesWide)));
                    if (k0 >= k1) continue;
                    // A span from 1.0 to 2.5 takes samples 4 to 9: p0 = 1 gets 4 samples and p1 =
                    // 2 gets 2.
                    int p0 = k0 / kSub, p1 = (k1 - 1) / kSub;
                    rowMin = std::min(rowMin, p0);
                    rowMax = std::max(rowMax, p1);
                    if (p0 == p1) {
                        cov_[static_cast<std::size_t>(p0)] += static_cast<std::uint16_t>(k1 - k0);
                    } else {
                        cov_[static_cast<std::size_t>(p0)] += static_cast<std::uint16_t>((p0 + 1) * kSub - k0);
                        for (int p = p0 + 1; p < p1; ++p) cov_[static_cast<std::size_t>(p)] += kSub;
                        cov_[static_cast<std::size_t>(p1)] += static_cast<std::uint16_t>(k1 - p1 * kSub);
                    }
                }
            }
        }
        // Flushes after the fourth sample row of a pixel row, or at the last row when the shape
        // ends partway through one.
        if (s % kSub == kSub - 1 || s == s1 - 1) flushRow(s / kSub);
    }
}

void Raster::toRgba8(std::vector<std::uint8_t>& out, bool silhouette) const {
    const std::size_t n = static_cast<std::size_t>(w_) * h_;
    out.resize(n * 4);
    if (silhouette) {
        for (std::size_t i = 0; i < n; ++i) {
            out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = 255;
            out[i * 4 + 3] = px_[i * 4 + 3];
        }
        return;
    }
    // Straight alpha; `known` marks pixels whose colour is set (drawn, or bled into).
    std::vector<std::uint8_t> known(n, 0);
    std::vector<int> rowKnown(static_cast<std::size_t>(h_), 0);
    for (int y = 0; y < h_; ++y) {
        for (int x = 0; x < w_; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
            const std::uint32_t a = px_[i * 4 + 3];
            std::uint8_t* d = &out[i * 4];
            d[3] = static_cast<std::uint8_t>(a);
            if (a == 0) {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            for (int c = 0; c < 3; ++c) {
                // Undoes the premultiplication with rounding: 64 at alpha 128 gives (16320 + 64) /
                // 128 = 128. The cap below covers colour stored above its alpha.
                const std::uint32_t v = (px_[i * 4 + c] * 255u + a / 2) / a;
                d[c] = static_cast<std::uint8_t>(v > 255 ? 255 : v);
            }
            known[i] = 1;
            ++rowKnown[static_cast<std::size_t>(y)];
        }
    }
    // Two passes of colour bleeding into transparent neighbours, so linear filtering shows no
    // dark fringe. Rows far from anything drawn are skipped whole.
    std::vector<std::uint8_t> next;
    for (int pass = 0; pass < 2; ++pass) {
        // Marks go into a copy, so a pass reads colours known before it began and spreads them by
        // one pixel, whatever the scan order.
        next = known;
        std::vector<int> nextRowKnown = rowKnown;
        for (int y = 0; y < h_; ++y) {
            const int near = rowKnown[static_cast<std::size_t>(y)] + (y > 0 ? rowKnown[static_cast<std::size_t>(y - 1)] : 0) +
                             (y + 1 < h_ ? rowKnown[static_cast<std::size_t>(y + 1)] : 0);
            if (near == 0 || rowKnown[static_cast<std::size_t>(y)] == w_) continue;
            for (int x = 0; x < w_; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * w_ + x;
                if (known[i]) continue;
                unsigned sum[3] = {0, 0, 0};
                unsigned cnt = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int ny = y + dy;
                    if (ny < 0 || ny >= h_) continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        if (nx < 0 || nx >= w_) continue;
                        const std::size_t j = static_cast<std::size_t>(ny) * w_ + nx;
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += out[j * 4 + c];
                        ++cnt;
                    }
                }
                if (cnt) {
                    for (int c = 0; c < 3; ++c) out[i * 4 + c] = static_cast<std::uint8_t>((sum[c] + cnt / 2) / cnt);
                    next[i] = 1;
                    ++nextRowKnown[static_cast<std::size_t>(y)];
                }
            }
        }
        known.swap(next);
        rowKnown.swap(nextRowKnown);
    }
}

void ellipsePath(Vec2 c, Vec2 r, const Affine2& m, bool reverse, Path& out) {
    out.clear();
    float scale = m.meanScale();
    int n = segmentsFor(std::max(r.x, r.y) * scale);
    out.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Reversed, the same points come in the opposite turn, which lets the ellipse cut a hole
        // in a path around it.
        float t = 2 * kPi * static_cast<float>(reverse ? n - i : i) / static_cast<float>(n);
        out.push_back(m.apply({c.x + r.x * std::cos(t), c.y + r.y * std::sin(t)}));
    }
}

void roundedRectPath(Vec2 tl, Vec2 size, float radius, const Affine2& m, bool reverse, Path& out) {
    out.clear();
    // Held to half the shorter side so that opposite corners cannot overlap; a 10 x 4 box takes at
    // most 2.
    float rad = std::min({radius, size.x * 0.5f, size.y * 0.5f});
    if (rad <= 0) {
        out = {m.apply(tl), m.apply({tl.x + size.x, tl.y}), m.apply({tl.x + size.x, tl.y + size.y}),
               m.apply({tl.x, tl.y + size.y})};
    } else {
        int quarter = std::max(2, segmentsFor(rad * m.meanScale()) / 4);
        const Vec2 centres[4] = {{tl.x + size.x - rad, tl.y + rad},
                                 {tl.x + size.x - rad, tl.y + size.y - rad},
                                 {tl.x + rad, tl.y + size.y - rad},
                                 {tl.x + rad, tl.y + rad}};
        for (int k = 0; k < 4; ++k) {
            // Corners run from top right through bottom right and bottom left to top left, a
            // quarter turn each; joining one arc's end to the next arc's start makes the straight
            // sides.
            float start = -kPi / 2 + static_cast<float>(k) * kPi / 2;
            for (int i = 0; i <= quarter; ++i) {
                float t = start + (kPi / 2) * static_cast<float>(i) / static_cast<float>(quarter);
                out.push_back(m.apply({centres[k].x + rad * std::cos(t), centres[k].y + rad * std::sin(t)}));
            }
        }
    }
    if (reverse) std::reverse(out.begin(), out.end());
}

// Builds a stroke of half width hw from a rectangle for each segment and a disc at each point,
// which rounds joins and ends. The pieces are appended to out and belong in one fill, where the
// winding count merges their overlaps.
void strokePath(const Path& px, bool closed, float hw, std::vector<Path>& out) {
    if (px.empty() || !(hw > 0)) return;
    const std::size_t n = px.size();
    const std::size_t segs = closed ? n : n - 1;
    Affine2 id;
    for (std::size_t i = 0; i < segs; ++i) {
        Vec2 a = px[i], b = px[(i + 1) % n];
        Vec2 d = (b - a).normalized();
        // Repeated points give no direction; the disc still covers the spot.
        if (d == Vec2{}) continue;
        Vec2 nrm{-d.y * hw, d.x * hw};
        Path q{a + nrm, b + nrm, b - nrm, a - nrm};
        orientPositive(q);
        out.push_back(std::move(q));
    }
    for (std::size_t i = 0; i < n; ++i) {
        Path disc;
        ellipsePath(px[i], {hw, hw}, id, false, disc);
        orientPositive(disc);
        out.push_back(std::move(disc));
    }
}

}  // namespace engine
