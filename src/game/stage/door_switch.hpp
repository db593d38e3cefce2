#pragma once
// A switch the player walks into: it removes the door it opens and its own unpressed look,
// once (both are gone afterwards).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class DoorSwitch : public engine::Component {
public:
    engine::ObjectRef NotTriggeredObject;  // the unpressed look
    engine::ObjectRef TargetDoorObject;    // the door it opens

    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
