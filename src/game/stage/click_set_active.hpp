#pragma once
// Button handlers that show or hide `TargetObject` at once.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class ClickSetActive : public engine::Component {
public:
    engine::ObjectRef TargetObject;

    void ClickSetActiveTrue();
    void ClickSetActiveFalse();
};

}  // namespace game
