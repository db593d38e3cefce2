#pragma once
// Lets a Material be a designer field: {"_AddColor": [r, g, b, a], "OtherProperty": "#rrggbbaa"}.
#include "engine/core/registry.hpp"
#include "engine/render/material.hpp"

namespace engine {

template <>
struct FieldTraits<Material> {
    static const FieldOps ops;
};

}  // namespace engine
