#pragma once
// A scripted trigger area, by `TriggerType`, reacting to the player walking in (and, type 4,
// out):
//   0  calls isTriggered of the FallDownTrap on `TriggerObject` (the trap falls)
//   1  sets the animation trigger `ObjectAnimatorSetTrigger` on `ObjectAnimator`; every frame
//      while the player waits to continue after a failure it sets "Reset" there
//   2  widens the camera to its room view (isCameraRoomOut)
//   3  returns the camera from the room view (isCameraRoomBack)
//   4  the camera follows `CameraViewTarget` at speed 2; leaving gives it back the player at 10
// Every frame, whatever the type, it copies the player's isRespawn.
#include <cstdint>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class CameraController;

class TriggerController : public engine::Component {
public:
    engine::ObjectRef TriggerObject;
    std::int32_t TriggerType = 0;
    engine::ComponentRef<engine::Animator> ObjectAnimator;
    std::string ObjectAnimatorSetTrigger;
    engine::ObjectRef CameraViewTarget;
    engine::ObjectRef CameraObject;  // "Main Camera", found when it first runs
    bool isRespawn = false;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

private:
    CameraController* camera(const char* step);
    void setAnimatorTrigger(const std::string& name, const char* step);
};

}  // namespace game
