/*
 * Maps the player's entering and leaving of an area to an effect chosen by TriggerType. start()
 * caches the camera object, and camera() fetches its CameraController afresh at each use. update()
 * runs beside the trigger callbacks, mirroring the player's respawn flag and resetting the
 * animator for type 1. Each step passes its own name down so a reported fault tells where it
 * arose.
 */
#include "game/stage/trigger_controller.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/stage/camera_controller.hpp"
#include "game/stage/fall_down_trap.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {
namespace {
constexpr float kViewTargetCameraSpeed = 2;
constexpr float kPlayerCameraSpeed = 10;
}  // namespace

void TriggerController::start() {
    // Replaces whatever the registered CameraObject field held before.
    CameraObject = world().find("Main Camera");
    if (!CameraObject) StageFurniture::fault(*this, "start", "no active object named \"Main Camera\"");
}

void TriggerController::update() {
    // If no controller is found, isRespawn keeps its last value, and the type 1 check below still
    // acts on it.
    if (PlayerController* pc = StageFurniture::findController(*this, "update")) isRespawn = pc->isRespawn;
    if (TriggerType == 1 && isRespawn) setAnimatorTrigger("Reset", "update");
}

void TriggerController::onTriggerEnter(engine::Collider2D& other) {
    if (!StageFurniture::isPlayer(other)) return;
    const char* step = "onTriggerEnter";
    switch (TriggerType) {
        case 0: {
            engine::GameObject* go = TriggerObject.get();
            auto* trap = go ? go->getComponent<FallDownTrap>() : nullptr;
            // A missing object and a missing component end in the same fault, and nothing is
            // triggered.
            if (!trap) return StageFurniture::fault(*this, step, "\"TriggerObject\" is missing or has no FallDownTrap");
            trap->isTriggered();
            break;
        }
        case 1:
            setAnimatorTrigger(ObjectAnimatorSetTrigger, step);
            break;
        case 2:
            if (CameraController* cam = camera(step)) cam->isCameraRoomOut = true;
            break;
        case 3:
            if (CameraController* cam = camera(step)) cam->isCameraRoomBack = true;
            break;
        case 4:
            if (CameraController* cam = camera(step)) {
                cam->CameraSpeed = kViewTargetCameraSpeed;
                // Retargets the camera by swapping its own Player reference; onTriggerExit has to
                // swap it back.
                cam->Player = CameraViewTarget;
            }
            break;
        // An unlisted type does nothing on entry, though update() still copies isRespawn for it.
        default:
            break;
    }
}

void TriggerController::onTriggerExit(engine::Collider2D& other) {
    // Only type 4 is undone on leaving. The flags set by types 2 and 3 are not touched here.
    if (TriggerType != 4 || !StageFurniture::isPlayer(other)) return;
    if (CameraController* cam = camera("onTriggerExit")) {
        cam->CameraSpeed = kPlayerCameraSpeed;
        // Finds the player by name instead of restoring the earlier target, which is not
        // remembered.
        cam->Player = world().find("Player_root");
    }
}

// Reports the fault itself and returns null, so callers need only test the result.
CameraController* TriggerController::camera(const char* step) {
    engine::GameObject* go = CameraObject.get();
    auto* cam = go ? go->getComponent<CameraController>() : nullptr;
    if (!cam) StageFurniture::fault(*this, step, "\"Main Camera\" is missing or has no CameraController");
    return cam;
}

void TriggerController::setAnimatorTrigger(const std::string& name, const char* step) {
    engine::Animator* a = ObjectAnimator.get();
    if (!a) return StageFurniture::fault(*this, step, "the animator \"ObjectAnimator\" is missing");
    a->setTrigger(name);
}

static const auto reg = engine::registerComponent<TriggerController>("TriggerController")
                            .field<&TriggerController::TriggerObject>("TriggerObject")
                            .field<&TriggerController::TriggerType>("TriggerType")
                            .field<&TriggerController::ObjectAnimator>("ObjectAnimator")
                            .field<&TriggerController::ObjectAnimatorSetTrigger>("ObjectAnimatorSetTrigger")
                            .field<&TriggerController::CameraViewTarget>("CameraViewTarget")
                            .field<&TriggerController::CameraObject>("CameraObject")
                            .field<&TriggerController::isRespawn>("isRespawn");

}  // namespace game
