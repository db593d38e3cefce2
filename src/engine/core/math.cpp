/*
 * Builds, applies and blends rotations held as quaternions. rotate, slerp and angleBetween expect
 * unit length, which the builders here deliver and slerp restores by normalizing its result. A
 * quaternion stores half the rotation angle, so building one halves the angle and measuring
 * doubles it.
 */
#include "engine/core/math.hpp"

#include <algorithm>

namespace engine {

Quat Quat::fromEuler(float xDeg, float yDeg, float zDeg) {
    // Applied z, then x, then y, matching the common editor convention for 2D work where only z matters.
    auto axis = [](float deg, int which) {
        float h = deg * kDegToRad * 0.5f, s = std::sin(h), c = std::cos(h);
        return which == 0 ? Quat{s, 0, 0, c} : which == 1 ? Quat{0, s, 0, c} : Quat{0, 0, s, c};
    };
    return (axis(yDeg, 1) * axis(xDeg, 0) * axis(zDeg, 2)).normalized();
}

Quat Quat::normalized() const {
    float l = std::sqrt(x * x + y * y + z * z + w * w);
    if (l < 1e-12f) return {};
    return {x / l, y / l, z / l, w / l};
}

Vec3 Quat::rotate(Vec3 v) const {
    // v' = q v q^-1, expanded.
    Vec3 u{x, y, z};
    auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
    // For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0); t * w adds (0, 1, 0) and the
    // last cross adds (-1, 0, 0), giving (0, 1, 0).
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

float Quat::zDegrees() const {
    // Angle of the rotated x axis in the view plane.
    Vec3 ax = rotate({1, 0, 0});
    float deg = std::atan2(ax.y, ax.x) * kRadToDeg;
    if (deg < 0) deg += 360.0f;
    // Adding 360 to a tiny negative angle can round to exactly 360, which must wrap to 0.
    if (deg >= 360.0f) deg -= 360.0f;
    return deg;
}

Quat slerp(Quat a, Quat b, float t) {
    t = clampf(t, 0, 1);
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; negating one takes the shorter way round.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Nearly equal rotations make sin(theta) close to zero, so blend linearly instead of dividing
    // by it.
    if (dot > 0.9995f) {
        return Quat{lerpf(a.x, b.x, t), lerpf(a.y, b.y, t), lerpf(a.z, b.z, t), lerpf(a.w, b.w, t)}.normalized();
    }
    float theta = std::acos(std::min(dot, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quat lookRotation2D(Vec2 d) {
    if (d.x == 0 && d.y == 0) return {};
    return Quat::fromZ(std::atan2(d.y, d.x) * kRadToDeg);
}

float angleBetween(Quat a, Quat b) {
    float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // Rounding can push the dot product just above 1, where acos gives NaN.
    return 2.0f * std::acos(std::min(dot, 1.0f)) * kRadToDeg;
}

}  // namespace engine
