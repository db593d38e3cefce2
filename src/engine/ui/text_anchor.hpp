#pragma once
// Where a text sits in its box: "UpperLeft" ... "LowerRight", as a designer writes it.
#include "engine/core/registry.hpp"
#include "engine/render/painter.hpp"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

const char* textAnchorName(TextAnchor a);
TextAlign horizontalAlign(TextAnchor a);
TextVAlign verticalAlign(TextAnchor a);

template <>
struct FieldTraits<TextAnchor> {
    static const FieldOps ops;
};

}  // namespace engine
