#pragma once
// A set of layers as a designer field: a number (the bit mask, -1 for every layer), one layer
// name, or an array of names: "groundLayer": ["Ground", "Box"].
#include <cstdint>

#include "engine/core/registry.hpp"
#include "engine/physics/physics2d.hpp"

namespace engine {

struct LayerMask {
    unsigned value = 0;
    constexpr LayerMask() = default;
    constexpr LayerMask(unsigned bits) : value(bits) {}  // NOLINT: a mask is its bits
    constexpr operator unsigned() const { return value; }
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
};

template <>
struct FieldTraits<LayerMask> {
    static const FieldOps ops;
};

}  // namespace engine
