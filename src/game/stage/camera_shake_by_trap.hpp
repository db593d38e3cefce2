#pragma once
// Lets a trap's animation event or a bound event shake the stage camera.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class CameraShakeByTrap : public engine::Component {
public:
    engine::ObjectRef CameraObject;

    void CameraShake();
};

}  // namespace game
