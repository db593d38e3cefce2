/*
 * Forwards a shake request to the CameraController on the object named "Main Camera", taking the
 * same path as shakeStageCamera() but keeping the camera it found in CameraObject.
 */
#include "game/stage/camera_shake_by_trap.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/scene_fault.hpp"
#include "game/stage/camera_controller.hpp"

namespace game {

void CameraShakeByTrap::CameraShake() {
    // Looked up anew on each call, so a value set through the registered field is overwritten and
    // does not choose the camera.
    CameraObject = world().find("Main Camera");
    engine::GameObject* cam = CameraObject.get();
    if (!cam) return reportSceneFault(*this, "CameraShakeByTrap.CameraShake", "no active object named \"Main Camera\"");
    auto* controller = cam->getComponent<CameraController>();
    if (!controller) return reportSceneFault(*this, "CameraShakeByTrap.CameraShake", "\"Main Camera\" has no CameraController");
    controller->CameraShake();
}

static const auto reg = engine::registerComponent<CameraShakeByTrap>("CameraShakeByTrap")
                            .field<&CameraShakeByTrap::CameraObject>("CameraObject")
                            .op<&CameraShakeByTrap::CameraShake>("CameraShake");

}  // namespace game
