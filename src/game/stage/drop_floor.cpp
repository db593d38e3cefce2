/*
 * A small state machine driven by `triggered` and `Timer`. The trigger hook arms it, update()
 * counts down and swaps the three looks, and the player's isRespawn puts it back to rest. start()
 * must run first, because it fills the timer, the resting position and the player reference that
 * update() uses.
 */
#include "game/stage/drop_floor.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void DropFloor::start() {
    if (engine::GameObject* floor = FloorObject.get()) {
        initialPosition = floor->transform().position().xy();
    } else {
        StageFurniture::fault(*this, "start", "the reference \"FloorObject\" is missing");
    }
    // Without this the timer would keep its field value, 0 by default, and the first update would
    // already count as the drop.
    Timer = waitForDropTime;
    player_ = StageFurniture::findPlayer(*this, "start");
}

void DropFloor::update() {
    const char* step = "update";
    // When no controller is found, isRespawn keeps its last value.
    if (PlayerController* pc = StageFurniture::controllerOf(*this, player_, step)) isRespawn = pc->isRespawn;
    if (triggered) {
        // With waitForDropTime 1 and frames of 0.25 s, the timer reads 0.75, 0.5, 0.25, 0, so the
        // drop comes in the fourth update after the step.
        Timer -= world().time().deltaTime;
        StageFurniture::setShown(*this, TriggeredFloorObject, true, "TriggeredFloorObject", step);
        StageFurniture::setShown(*this, FloorObject, false, "FloorObject", step);
    }
    // After the drop `triggered` is still set, so the cracked look is switched on above each
    // frame; this block has to come later to hide it again.
    if (Timer <= 0) {
        StageFurniture::setShown(*this, TriggeredFloorObject, false, "TriggeredFloorObject", step);
        StageFurniture::setShown(*this, dropFloorObject, true, "dropFloorObject", step);
    }
    // Runs last so that it overrides the drop in the same frame: the piece shown above is hidden
    // again and the timer refilled.
    if (isRespawn) {
        triggered = false;
        if (engine::GameObject* piece = dropFloorObject.get()) {
            piece->transform().setPosition({initialPosition.x, initialPosition.y, 0});
        }
        StageFurniture::setShown(*this, dropFloorObject, false, "dropFloorObject", step);
        StageFurniture::setShown(*this, FloorObject, true, "FloorObject", step);
        Timer = waitForDropTime;
    }
}

void DropFloor::onTriggerEnter(engine::Collider2D& other) {
    if (!StageFurniture::isPlayer(other)) return;
    triggered = true;
    playerStandOnFloor = true;
}

static const auto reg = engine::registerComponent<DropFloor>("DropFloor")
                            .field<&DropFloor::waitForDropTime>("waitForDropTime")
                            .field<&DropFloor::ResetTime>("ResetTime")
                            .field<&DropFloor::FloorObject>("FloorObject")
                            .field<&DropFloor::TriggeredFloorObject>("TriggeredFloorObject")
                            .field<&DropFloor::dropFloorObject>("dropFloorObject")
                            .field<&DropFloor::playerStandOnFloor>("playerStandOnFloor")
                            .field<&DropFloor::isRespawn>("isRespawn")
                            .field<&DropFloor::Timer>("Timer")
                            .field<&DropFloor::triggered>("triggered");

}  // namespace game
