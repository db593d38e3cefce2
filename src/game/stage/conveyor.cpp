/*
 * Trigger callbacks only note in isStand whether the player is in the area; update() does the
 * moving through the player's own transform, a step each frame.
 */
#include "game/stage/conveyor.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void Conveyor::start() { PlayerObject = StageFurniture::findPlayer(*this, "start"); }

void Conveyor::update() {
    PlayerController* pc = StageFurniture::controllerOf(*this, PlayerObject, "update");
    if (!pc) return;
    // Tested before the move, so the frame that finds the player dead no longer shifts the body.
    if (pc->isDead) {
        isStand = false;
        return;
    }
    // Scaled by frame time: Speed 3 over a 0.02 s frame moves the player 0.06 units.
    if (isStand) pc->transform().translate({Speed * world().time().deltaTime, 0, 0});
}

void Conveyor::onTriggerEnter(engine::Collider2D& other) {
    if (StageFurniture::isPlayer(other)) isStand = true;
}

void Conveyor::onTriggerExit(engine::Collider2D& other) {
    if (StageFurniture::isPlayer(other)) isStand = false;
}

static const auto reg = engine::registerComponent<Conveyor>("Conveyor")
                            .field<&Conveyor::Speed>("Speed")
                            .field<&Conveyor::isStand>("isStand")
                            .field<&Conveyor::PlayerObject>("PlayerObject");

}  // namespace game
