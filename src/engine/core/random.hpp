#pragma once
// Seeded random source with its own generator and mapping, so the same seed gives the same
// numbers on every compiler and library (std distributions differ between them).
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);
    std::uint64_t seed() const { return seed_; }

    // Uniform in [lo, hi], both ends included; the order of the bounds does not matter.
    float range(float lo, float hi);
    // Uniform whole number in [lo, hi], both ends included.
    std::int32_t rangeInt(std::int32_t lo, std::int32_t hi);
    // Uniform in [0, 1).
    double next01();
    std::uint64_t nextU64();

private:
    std::uint64_t state_[2]{};
    std::uint64_t seed_ = 1;
};

}  // namespace engine
