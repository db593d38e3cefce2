/*
 * Turns boxes, circles, capsules and polygons into Box2D shapes, and tests finished shapes for
 * overlap. A builder call maps its local points into the body frame, checks them, then either
 * appends to the caller's vector or raises rejected_. Box and polygon pieces go through addConvex,
 * whose checks must come before b2PolygonShape::Set because Set asserts on bad input; circles are
 * checked on their own. The overlap tests do not use the builder and work from shapes with their
 * transforms.
 */
#include "engine/physics/collider_shapes.hpp"

#include <box2d/b2_distance.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kWeld = 0.005f;        // points closer than this are one point
constexpr float kMinEdge = 0.01f;      // thinner pieces are dropped
constexpr float kMinArea = 1e-5f;
constexpr float kMaxCoord = 1e6f;      // beyond this a shape is surely a bug
constexpr int kMaxPolygonPoints = 64;

bool usable(b2Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < kMaxCoord && std::fabs(p.y) < kMaxCoord; }

float cross(b2Vec2 a, b2Vec2 b) { return a.x * b.y - a.y * b.x; }

// Shoelace sum: positive for counter-clockwise points, negative for clockwise. The corners (0,0),
// (2,0), (2,1), (0,1) add 0 + 2 + 2 + 0, so the area is 2.
float signedArea(const b2Vec2* p, int n) {
    float a = 0;
    for (int i = 0; i < n; ++i) a += cross(p[i], p[(i + 1) % n]);
    return 0.5f * a;
}

// Drops repeated points and points on a straight line between their neighbours.
void simplify(std::vector<b2Vec2>& pts) {
    bool changed = true;
    // A removal gives the remaining points new neighbours, so passes repeat until one removes
    // nothing. The list may end with fewer than three points, which the caller has to check.
    while (changed && pts.size() >= 3) {
        changed = false;
        for (std::size_t i = 0; i < pts.size() && pts.size() >= 3; ++i) {
            b2Vec2 prev = pts[(i + pts.size() - 1) % pts.size()];
            b2Vec2 cur = pts[i];
            b2Vec2 next = pts[(i + 1) % pts.size()];
            b2Vec2 d = cur - prev;
            bool same = d.LengthSquared() < kWeld * kWeld;
            float c = cross(cur - prev, next - cur);
            float scale = (cur - prev).Length() * (next - cur).Length();
            // Dividing by both lengths would give the sine of the turn, so this limit does not
            // depend on the polygon's size. A spike that folds straight back also has sine 0 and
            // goes, as does a point equal to its successor, where both sides are 0.
            bool straight = std::fabs(c) <= 1e-6f * scale;
            if (same || straight) {
                pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
                // The next point has moved into this slot, so look at the same index again. At i =
                // 0 the unsigned value wraps round and the loop's ++i brings it back to 0.
                --i;
            }
        }
    }
}

// Needs a strict left turn at every corner, so clockwise input fails, and so does a single
// straight corner. That is why polygon() fixes the winding and simplifies first.
bool isConvexCcw(const std::vector<b2Vec2>& p) {
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) <= 0) return false;
    }
    return true;
}

// Expects a, b, c counter-clockwise. Points on an edge or corner count as inside, so an ear that
// another vertex merely touches is not cut.
bool inTriangle(b2Vec2 p, b2Vec2 a, b2Vec2 b, b2Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

}  // namespace

// Compares floats exactly and vertices slot by slot, so the smallest change counts as different,
// as do the same corners stored from another starting index.
bool ShapeDef::sameAs(const b2Shape& s) const {
    if (isCircle) {
        if (s.GetType() != b2Shape::e_circle) return false;
        const auto& c = static_cast<const b2CircleShape&>(s);
        return c.m_p == circle.m_p && c.m_radius == circle.m_radius;
    }
    if (s.GetType() != b2Shape::e_polygon) return false;
    const auto& p = static_cast<const b2PolygonShape&>(s);
    if (p.m_count != polygon.m_count) return false;
    for (int i = 0; i < p.m_count; ++i) {
        if (!(p.m_vertices[i] == polygon.m_vertices[i])) return false;
    }
    return true;
}

// Keeps a reference to `out`, so the vector must outlive the builder. With origin (1,0), ex (2,0)
// and ey (0,1), map sends the local point (3,4) to (7,4).
ShapeBuilder::ShapeBuilder(b2Vec2 origin, b2Vec2 ex, b2Vec2 ey, std::vector<ShapeDef>& out)
    : origin_(origin), ex_(ex), ey_(ey), out_(out) {}

// Either winding will do: the area is taken without its sign and Set builds its own hull. Nothing
// is appended unless all checks pass.
bool ShapeBuilder::addConvex(const b2Vec2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) {
        ++rejected_;
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (!usable(points[i])) {
            ++rejected_;
            return false;
        }
        // Compares all pairs, not just neighbours, because welded corners could leave Set with too
        // few distinct points. With count capped at b2_maxPolygonVertices this stays cheap.
        for (int k = 0; k < i; ++k) {
            if (b2DistanceSquared(points[i], points[k]) < kWeld * kWeld) {
                ++rejected_;
                return false;
            }
        }
    }
    float area = std::fabs(signedArea(points, count));
    // Each edge must be thick enough too: a long sliver has area but no width.
    float longest = 0;
    for (int i = 0; i < count; ++i) longest = std::max(longest, b2Distance(points[i], points[(i + 1) % count]));
    // For a triangle the second test means a height of at least kMinEdge over its longest side.
    // Base 10 and height 0.008 give area 0.04, far above kMinArea but below 0.5 * 0.01 * 10 =
    // 0.05, so the piece is dropped.
    if (!(area >= kMinArea) || !(area >= 0.5f * kMinEdge * longest)) {
        ++rejected_;
        return false;
    }
    ShapeDef s;
    s.isCircle = false;
    s.polygon.Set(points, count);
    out_.push_back(s);
    return true;
}

void ShapeBuilder::box(Vec2 center, Vec2 size) {
    // A negative size gives the same box as a positive one. A zero size puts corners on top of
    // each other, and addConvex rejects it.
    Vec2 h{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    b2Vec2 pts[4] = {map({center.x - h.x, center.y - h.y}), map({center.x + h.x, center.y - h.y}),
                     map({center.x + h.x, center.y + h.y}), map({center.x - h.x, center.y + h.y})};
    addConvex(pts, 4);
}

void ShapeBuilder::circle(Vec2 center, float radius) {
    // A Box2D circle cannot become an ellipse, so uneven scale takes the longer axis: radius 0.5
    // with axes of length 2 and 3 becomes 1.5.
    float scale = std::max(ex_.Length(), ey_.Length());
    float r = std::fabs(radius) * scale;
    b2Vec2 c = map(center);
    // The comparisons are negated so that a NaN radius, which fails every comparison, lands in the
    // rejected branch.
    if (!usable(c) || !(r >= kMinEdge * 0.5f) || !(r < kMaxCoord)) {
        ++rejected_;
        return;
    }
    ShapeDef s;
    s.isCircle = true;
    s.circle.m_p = c;
    s.circle.m_radius = r;
    out_.push_back(s);
}

void ShapeBuilder::capsule(Vec2 center, Vec2 size, bool horizontal) {
    float w = std::fabs(size.x), h = std::fabs(size.y);
    // Work along the capsule's own axis: `len` along it, `thick` across it.
    float len = horizontal ? w : h, thick = horizontal ? h : w;
    float r = thick * 0.5f;
    // Zero when the capsule is no longer than it is thick, and one circle then stands for all of
    // it. Vertical size (2, 1) gives 0.5 - 1, clamped to 0, and a circle of radius 1.
    float half = std::max(len * 0.5f - r, 0.0f);
    b2Vec2 across = horizontal ? ey_ : ex_;
    // The radius scales only with the axis across the capsule, as the box's thickness does, so the
    // circles stay flush with its long sides. Scale along the capsule just moves the centres
    // apart.
    float scaledR = r * across.Length();
    auto along = [&](float t) { return horizontal ? Vec2{center.x + t, center.y} : Vec2{center.x, center.y + t}; };
    auto addCircle = [&](Vec2 c) {
        b2Vec2 m = map(c);
        // Pieces are judged one by one, so a capsule that is too thin can add three to rejected_:
        // two circles and the box.
        if (!usable(m) || !(scaledR >= kMinEdge * 0.5f)) {
            ++rejected_;
            return;
        }
        ShapeDef s;
        s.isCircle = true;
        s.circle.m_p = m;
        s.circle.m_radius = scaledR;
        out_.push_back(s);
    };
    if (half <= 0) {
        addCircle(center);
        return;
    }
    addCircle(along(-half));
    addCircle(along(half));
    box(center, horizontal ? Vec2{2 * half, thick} : Vec2{thick, 2 * half});
}

void ShapeBuilder::polygon(const std::vector<Vec2>& points, Vec2 offset) {
    if (points.size() < 3 || points.size() > static_cast<std::size_t>(kMaxPolygonPoints)) {
        ++rejected_;
        return;
    }
    std::vector<b2Vec2> pts;
    pts.reserve(points.size());
    for (Vec2 p : points) {
        // The offset is added in local space, before mapping, so it is scaled, rotated and
        // mirrored together with the points.
        b2Vec2 m = map(p + offset);
        if (!usable(m)) {
            ++rejected_;
            return;
        }
        pts.push_back(m);
    }
    // isConvexCcw and the ear test read a positive cross product as a convex corner, so the points
    // must run counter-clockwise. This comes after mapping because a mirroring transform flips the
    // winding.
    if (signedArea(pts.data(), static_cast<int>(pts.size())) < 0) std::reverse(pts.begin(), pts.end());
    // Must come before the convex check: a straight corner would fail it, and spare points count
    // towards the vertex limit.
    simplify(pts);
    if (pts.size() < 3) {
        ++rejected_;
        return;
    }
    if (pts.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && isConvexCcw(pts)) {
        addConvex(pts.data(), static_cast<int>(pts.size()));
        return;
    }
    // Ear clipping: cut off a convex corner with no other point inside, until a triangle is left.
    while (pts.size() > 3) {
        bool cut = false;
        const std::size_t n = pts.size();
        for (std::size_t i = 0; i < n; ++i) {
            b2Vec2 a = pts[(i + n - 1) % n], b = pts[i], c = pts[(i + 1) % n];
            // A reflex or straight corner cannot be an ear.
            if (cross(b - a, c - b) <= 0) continue;
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                // The ear's own corners lie on its border, which inTriangle counts as inside, so
                // without this skip no ear would ever be found.
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                if (inTriangle(pts[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            b2Vec2 tri[3] = {a, b, c};
            // The result is ignored on purpose of the loop: a sliver is counted as rejected, yet
            // its corner is still removed so that clipping can go on. A polygon of 6 corners
            // yields 4 triangles, fewer if some are rejected.
            addConvex(tri, 3);
            pts.erase(pts.begin() + static_cast<std::ptrdiff_t>(i));
            cut = true;
            break;
        }
        if (!cut) {  // edges cross each other: no ear left
            ++rejected_;
            return;
        }
    }
    addConvex(pts.data(), 3);
}

bool shapesOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                   const b2Transform& xfB) {
    b2DistanceInput in;
    in.proxyA.Set(&a, childA);
    in.proxyB.Set(&b, childB);
    // Polygons carry a thin contact skin in Box2D; the game's areas are their drawn size.
    if (a.GetType() == b2Shape::e_polygon) in.proxyA.m_radius = 0;
    if (b.GetType() == b2Shape::e_polygon) in.proxyB.m_radius = 0;
    in.transformA = xfA;
    in.transformB = xfB;
    in.useRadii = true;
    b2SimplexCache cache;
    // A count of 0 tells b2Distance to start afresh; otherwise it would read simplex data that was
    // never set.
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    // Box2D reports distance 0 for overlapping shapes, and the small margin makes shapes that just
    // touch count as overlapping too.
    return out.distance < 1e-5f;
}

namespace {

// An axis-aligned box at a right angle (or none): its bounds are its exact shape, which spares
// the distance test for the most common pair in a tile game.
bool alignedBox(const b2Shape& s, const b2Transform& xf) {
    if (s.GetType() != b2Shape::e_polygon) return false;
    const auto& p = static_cast<const b2PolygonShape&>(s);
    if (p.m_count != 4) return false;
    for (int i = 0; i < 4; ++i) {
        // Four corners whose normals each have a zero component form an upright rectangle. The
        // comparison is exact, so a box with rounding error in its normals just takes the slower
        // distance test.
        if (p.m_normals[i].x != 0 && p.m_normals[i].y != 0) return false;
    }
    // A sine near 0 means a turn of 0 or 180 degrees, a cosine near 0 one of 90 or 270.
    return std::fabs(xf.q.s) < 1e-6f || std::fabs(xf.q.c) < 1e-6f;
}

}  // namespace

bool shapesOverlapFast(const b2Shape& sa, const b2Transform& xa, const b2Shape& sb, const b2Transform& xb) {
    if (alignedBox(sa, xa) && alignedBox(sb, xb)) {
        b2AABB a, b;
        sa.ComputeAABB(&a, xa, 0);
        sb.ComputeAABB(&b, xb, 0);
        // Bounds carry the polygon skin on every side; the boxes themselves do not.
        const float skin = sa.m_radius + sb.m_radius;
        const float eps = 1e-5f;
        return a.lowerBound.x + skin <= b.upperBound.x + eps && b.lowerBound.x + skin <= a.upperBound.x + eps &&
               a.lowerBound.y + skin <= b.upperBound.y + eps && b.lowerBound.y + skin <= a.upperBound.y + eps;
    }
    return shapesOverlap(sa, 0, xa, sb, 0, xb);
}

}  // namespace engine
