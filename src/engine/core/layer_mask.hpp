#pragma once
// A set of layers, as designers write it: a bit mask number (-1 for every layer), one layer
// name, or a list of layer names from assets/config/layers.json (["Ground", "Box"]).
#include <cstdint>

namespace engine {

struct LayerMask {
    unsigned value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(unsigned bits) : value(bits) {}  // NOLINT: a mask is its bits
    constexpr operator unsigned() const { return value; }
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
};

}  // namespace engine
