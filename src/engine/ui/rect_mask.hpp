#pragma once
// Clips what the object's children draw to the object's rectangle, and ignores touches on the
// parts cut away. Plain colour rectangles are cut exactly; pictures and texts that leave the
// rectangle entirely are skipped, those partly outside are drawn whole.
#include "engine/core/component.hpp"
#include "engine/ui/ui_part.hpp"

namespace engine {

class RectMask : public Component, public UiPart {
public:
    Kind uiKind() const override { return Kind::RectMask; }
};

}  // namespace engine
