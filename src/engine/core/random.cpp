/*
 * Produces repeatable random numbers from two 64-bit state words. Reseeding expands one seed into
 * both words, nextU64 advances them, and the other draws map its raw bits onto their interval. The
 * same seed followed by the same sequence of calls therefore gives the same results.
 */
#include "engine/core/random.hpp"

namespace engine {
namespace {
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
    seed_ = seed;
    std::uint64_t x = seed;
    state_[0] = splitmix(x);
    state_[1] = splitmix(x);
    // With both words zero, xorshift would return zero forever, so one bit is forced on.
    if ((state_[0] | state_[1]) == 0) state_[1] = 1;
}

std::uint64_t Random::nextU64() {
    // xorshift128+
    std::uint64_t s1 = state_[0];
    const std::uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

// Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
double Random::next01() { return static_cast<double>(nextU64() >> 11) * (1.0 / 9007199254740992.0); }

float Random::range(float lo, float hi) {
    if (hi < lo) {
        float t = lo;
        lo = hi;
        hi = t;
    }
    // 24 bits over [0, 1] inclusive, so both ends can be drawn.
    double u = static_cast<double>(nextU64() >> 40) / static_cast<double>((1u << 24) - 1);
    float v = static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
    return v < lo ? lo : (v > hi ? hi : v);
}

std::int32_t Random::rangeInt(std::int32_t lo, std::int32_t hi) {
    if (hi < lo) {
        std::int32_t t = lo;
        lo = hi;
        hi = t;
    }
    // Widened to 64 bits first: the full int32 range has a span of 2^32, which 32 bits cannot
    // hold.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    // Rejection sampling removes the bias of a plain modulo.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do {
        r = nextU64();
    } while (r >= limit);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(lo) + static_cast<std::int64_t>(r % span));
}

}  // namespace engine
