#pragma once
// Hides `ActiveObject` when the player walks out of the area while it is shown.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class TriggerExitSetActiveFalse : public engine::Component {
public:
    engine::ObjectRef ActiveObject;

    void onTriggerExit(engine::Collider2D& other) override;
};

}  // namespace game
