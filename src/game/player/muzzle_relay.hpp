#pragma once
// Animation events call operations on the animator's own object, which is the player's body;
// the gun is the muzzle beside it. This relay on the body forwards each fire event there.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class MuzzleRelay : public engine::Component {
public:
    engine::ObjectRef Muzzle;  // the object carrying ShootBullet

    void ShootBulletObject();
};

}  // namespace game
