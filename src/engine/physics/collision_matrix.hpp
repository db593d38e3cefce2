#pragma once
// Which layers touch which: every pair collides unless config/layers.json lists it under
// "ignore": [["Player", "PlayerBullet"], ...]. Applies to solid contacts and to trigger
// events alike; line casts choose their layers by mask instead.
#include <array>

namespace engine {

class CollisionMatrix {
public:
    CollisionMatrix() { rows_.fill(0xffffffffu); }
    // The matrix of config/layers.json, read once; problems are logged naming the file and place.
    static const CollisionMatrix& fromConfig();

    bool collides(int a, int b) const {
        if (a < 0 || a > 31 || b < 0 || b > 31) return false;
        return (rows_[static_cast<unsigned>(a)] >> b) & 1u;
    }
    void set(int a, int b, bool collide);
    // Bits of the layers that layer `a` touches.
    unsigned row(int a) const { return a < 0 || a > 31 ? 0u : rows_[static_cast<unsigned>(a)]; }

private:
    std::array<unsigned, 32> rows_;
};

}  // namespace engine
