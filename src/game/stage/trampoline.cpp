/*
 * Looks up the player and its Rigidbody2D once in start(), then uses both cached references on
 * each trigger-stay call.
 */
#include "game/stage/trampoline.hpp"

#include "engine/core/registry.hpp"
#include "game/player/player_controller.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void trampoline::start() {
    Player = StageFurniture::findPlayer(*this, "start");
    engine::GameObject* go = Player.get();
    PlayerBody = go ? go->getComponent<engine::Rigidbody2D>() : nullptr;
    if (go && !PlayerBody) StageFurniture::fault(*this, "start", "\"Player_root\" has no Rigidbody2D");
}

void trampoline::onTriggerStay(engine::Collider2D& other) {
    if (!StageFurniture::isPlayer(other)) return;
    // Replaces the whole velocity, so sideways and falling speed are both dropped. Without a body
    // only this step is skipped; the jumps are still refilled below.
    if (engine::Rigidbody2D* body = PlayerBody.get()) body->setVelocity({0, JumpHight});
    if (PlayerController* pc = StageFurniture::controllerOf(*this, Player, "onTriggerStay")) {
        pc->JumpChance = pc->JumpChanceMax;
    }
}

static const auto reg = engine::registerComponent<trampoline>("trampoline").field<&trampoline::JumpHight>("JumpHight");

}  // namespace game
