// Shoot buttons, auto shoot and the energy burst. The rate of fire belongs to the body's
// shooting animation, whose events reach ShootBullet on the muzzle.
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {

void PlayerController::ButtonShootDown() {
    if (isDead || isSprint || isClear) return;
    isShooting = true;
    isRunning = false;
}

void PlayerController::ButtonShootUp() { isShooting = false; }

void PlayerController::SwichAutoShoot() {
    isShooting = false;
    isAutoShoot = !isAutoShoot;
}

void PlayerController::ActiveEnergyBurst() {
    const char* step = "PlayerController.ActiveEnergyBurst";
    if (EnergyBurstChance <= 0) return;
    --EnergyBurstChance;
    showBurstCharges();
    if (EnergyBurstObject.empty()) {
        reportSceneFault(*this, step, "the template \"EnergyBurstObject\" is not set");
    } else {
        world().instantiate(EnergyBurstObject, transform().position(), transform().rotation());
    }
    if (EnergyBurstChance <= 0) show(EnergyBurstButton, false, "EnergyBurstButton", step);
}

}  // namespace game
