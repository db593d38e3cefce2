/*
 * Moves the stage camera and its field of view a step per frame. Follow() eases the position first
 * and Shaking() then adds jitter on top, so the next Follow() starts from the jittered place and
 * pulls it back. The two room flags, set from outside, choose whether RoomOut() or RoomBack()
 * eases the view. shakeStageCamera() lets other components start a shake without holding a
 * reference to the camera.
 */
#include "game/stage/camera_controller.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/scene_fault.hpp"

namespace game {

void CameraController::awake() {
    // Shaking() wears `shake` down to 0, so the full strength is kept apart here for CameraShake()
    // to restore.
    setShake = shake;
    CameraConponent = getComponent<engine::Camera>();
}

void CameraController::CameraShake() {
    // A call during a running shake brings it back to full strength; strengths do not add up.
    shake = setShake;
    shakeSwitch = true;
}

void CameraController::update() {
    // Every easing step uses the same clamped fraction, so one long frame lands exactly.
    float t = engine::clampf(world().time().deltaTime * CameraSpeed, 0.0f, 1.0f);
    Follow(t);
    if (shakeSwitch) Shaking();
    engine::Camera* cam = CameraConponent.get();
    if (!cam) {
        // Reported only when a room view is asked for, as following and shaking work without a
        // Camera.
        if (isCameraRoomOut || isCameraRoomBack) reportSceneFault(*this, "CameraController.update", "no Camera on this object");
        return;
    }
    if (isCameraRoomOut) RoomOut(*cam, t);
    if (isCameraRoomBack) RoomBack(*cam, t);
}

void CameraController::Follow(float t) {
    engine::GameObject* target = Player.get();
    if (!target) {
        reportSceneFault(*this, "CameraController.update", "the target \"Player\" is missing");
        return;
    }
    engine::Vec3 p = transform().position();
    engine::Vec3 l = engine::lerp(p, target->transform().position(), t);
    transform().setPosition({l.x, l.y + CameraPositionY, engine::CameraView::kCameraDepth});
}

void CameraController::Shaking() {
    engine::Random& rnd = world().random();
    engine::Vec3 p = transform().position();
    // A power of 2 centres the jitter: with shake 0.5 the offset runs from -0.5 to 0.5. Other
    // powers shift its middle away from 0.
    p.x += rnd.range(0.0f, shake * shakePowerHorizontal) - shake;
    p.y += rnd.range(0.0f, shake * shakePowerVertical) - shake;
    transform().setPosition(p);
    // A designer divisor of 0 would make the amplitude infinite; such a shake just ends.
    shake = reduce != 0 ? shake / reduce : 0.0f;
    if (shake < shakeMIN) {
        shake = 0;
        shakeSwitch = false;
    }
}

void CameraController::RoomOut(engine::Camera& cam, float t) {
    // RoomOut() runs before RoomBack(), so while the view is still widening it cancels a room-back
    // request. Whoever wants the view back at that point must clear isCameraRoomOut as well.
    if (cam.fieldOfView < RoomOutFOV) {
        isCameraRoomBack = false;
        cam.fieldOfView = engine::lerpf(cam.fieldOfView, RoomOutFOV, t);
    }
    // Easing with t below 1 only approaches the target, so the last 0.01 is closed at once. A view
    // already wider than RoomOutFOV jumps to it in this step too.
    if (cam.fieldOfView >= RoomOutFOV - 0.01f) {
        cam.fieldOfView = RoomOutFOV;
        isCameraRoomOut = false;
    }
}

void CameraController::RoomBack(engine::Camera& cam, float t) {
    // There is no closing step here and isCameraRoomBack stays set; the flag is cleared by
    // RoomOut() when the view widens again.
    if (cam.fieldOfView != RoomBackFOV) {
        isCameraRoomOut = false;
        cam.fieldOfView = engine::lerpf(cam.fieldOfView, RoomBackFOV, t);
    }
}

// The camera is looked up by name on each call, so nothing goes stale when it is replaced.
void shakeStageCamera(const engine::Component& asker, const char* step) {
    engine::GameObject* cam = asker.world().find("Main Camera");
    if (!cam) return reportSceneFault(asker, step, "no active object named \"Main Camera\"");
    auto* controller = cam->getComponent<CameraController>();
    if (!controller) return reportSceneFault(asker, step, "\"Main Camera\" has no CameraController");
    controller->CameraShake();
}

static const auto reg = engine::registerComponent<CameraController>("CameraController")
                            .field<&CameraController::Player>("Player")
                            .field<&CameraController::CameraSpeed>("CameraSpeed")
                            .field<&CameraController::CameraPositionY>("CameraPositionY")
                            .field<&CameraController::shake>("shake")
                            .field<&CameraController::reduce>("reduce")
                            .field<&CameraController::shakeMIN>("shakeMIN")
                            .field<&CameraController::shakePowerHorizontal>("shakePowerHorizontal")
                            .field<&CameraController::shakePowerVertical>("shakePowerVertical")
                            .field<&CameraController::isCameraRoomOut>("isCameraRoomOut")
                            .field<&CameraController::RoomOutFOV>("RoomOutFOV")
                            .field<&CameraController::isCameraRoomBack>("isCameraRoomBack")
                            .field<&CameraController::RoomBackFOV>("RoomBackFOV")
                            .op<&CameraController::CameraShake>("CameraShake");

}  // namespace game
