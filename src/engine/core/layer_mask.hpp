#pragma once
// A set of layers, as designers write it: a bit mask number, or a list of layer names from
// assets/config/layers.json (["Ground", "Box"]).
#include <cstdint>

namespace engine {

struct LayerMask {
    std::uint32_t bits = 0;
    bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    bool operator==(const LayerMask& o) const { return bits == o.bits; }
};

}  // namespace engine
