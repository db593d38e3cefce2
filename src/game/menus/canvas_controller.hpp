#pragma once
// Fits the interface to the screen's shape, once, when created: on a screen relatively wider
// than the scaler's reference resolution the interface follows the height (match 1), on a
// narrower or equal one the width (match 0), so nothing is cut off at either side.
#include "engine/core/component.hpp"

namespace game {

class CanvasController : public engine::Component {
public:
    void awake() override;
};

}  // namespace game
