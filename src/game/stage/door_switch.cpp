#include "game/stage/door_switch.hpp"

#include "engine/core/registry.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void DoorSwitch::onTriggerEnter(engine::Collider2D& other) {
    if (!StageFurniture::isPlayer(other)) return;
    const char* step = "onTriggerEnter";
    // A second touch finds both gone: that is the switch having worked. Only a reference the
    // designer never set is a fault.
    if (!TargetDoorObject.assigned() || StageFurniture::exists(TargetDoorObject)) {
        StageFurniture::remove(*this, TargetDoorObject, "TargetDoorObject", step);
    }
    if (!NotTriggeredObject.assigned() || StageFurniture::exists(NotTriggeredObject)) {
        StageFurniture::remove(*this, NotTriggeredObject, "NotTriggeredObject", step);
    }
}

static const auto reg = engine::registerComponent<DoorSwitch>("DoorSwitch")
                            .field<&DoorSwitch::NotTriggeredObject>("NotTriggeredObject")
                            .field<&DoorSwitch::TargetDoorObject>("TargetDoorObject");

}  // namespace game
