#pragma once
// A trap that hangs still (its body's gravity scale 0) until a trigger area of type 0 calls
// isTriggered; from then on it falls, for good.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/physics/rigidbody2d.hpp"

namespace game {

class FallDownTrap : public engine::Component {
public:
    engine::ComponentRef<engine::Rigidbody2D> TrapBody;

    void isTriggered();
};

}  // namespace game
