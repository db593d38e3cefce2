#pragma once
// Shows `ActiveObject` when the player walks into the area while it is hidden. Once the
// object no longer exists, the next thing of any kind to walk in removes this trigger.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class TriggerSetActive : public engine::Component {
public:
    engine::ObjectRef ActiveObject;

    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
