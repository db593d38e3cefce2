#pragma once
// The stage camera on "Main Camera": eases towards its target, keeps a vertical offset,
// jitters while a shake runs and eases the field of view out to a room view or back.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/camera.hpp"

namespace game {

class CameraController : public engine::Component {
public:
    engine::ObjectRef Player;
    float CameraSpeed = 10;
    float CameraPositionY = 0;
    float shake = 0.5f;
    float reduce = 1.05f;
    float shakeMIN = 0.05f;
    float shakePowerHorizontal = 2;
    float shakePowerVertical = 2;
    bool isCameraRoomOut = false;
    float RoomOutFOV = 0;
    bool isCameraRoomBack = false;
    float RoomBackFOV = 0;

    void CameraShake();

    void awake() override;
    void update() override;

    bool isShaking() const { return shakeSwitch; }

private:
    void Follow(float t);
    void Shaking();
    void RoomOut(engine::Camera& cam, float t);
    void RoomBack(engine::Camera& cam, float t);

    float setShake = 0;
    bool shakeSwitch = false;
    engine::ComponentRef<engine::Camera> CameraConponent;
};

// CameraShake of the CameraController on "Main Camera"; a missing camera is reported for `asker`.
void shakeStageCamera(const engine::Component& asker, const char* step);

}  // namespace game
