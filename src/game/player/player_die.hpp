#pragma once
// The death animation object created where the player died. It faces the way the player
// faced, and its animation's last frame calls AnimationEnd, which removes the picture.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class PlayerDie : public engine::Component {
public:
    float PlayerScale = 1;
    engine::ObjectRef PlayerDieObject;

    void awake() override;
    void update() override;

private:
    void AnimationEnd();
    friend struct PlayerDieRegistration;

    bool PlayerLookRight = false;
};

}  // namespace game
