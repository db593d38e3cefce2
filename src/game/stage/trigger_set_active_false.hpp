#pragma once
// Hides `ActiveObject` when the player walks into the area while it is shown.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class TriggerSetActiveFalse : public engine::Component {
public:
    engine::ObjectRef ActiveObject;

    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
