/*
 * Timer runs up to ShackTime and back down to 0, and the object jumps out at the top and back at
 * the bottom; `i` holds which half is running.
 */
#include "game/stage/shake_body.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace game {

void ShakeBody::update() {
    const float dt = world().time().deltaTime;
    // With ShackTime 0.5 a full out-and-back cycle takes about one second.
    Timer += i ? -dt : dt;
    const engine::Vec3 jump{DistanceX * dt, DistanceY * dt, 0};
    if (Timer >= ShackTime && !i) {
        transform().translate(jump);
        i = true;
    }
    if (Timer <= 0 && i) {
        transform().translate(-jump);
        i = false;
    }
}

static const auto reg = engine::registerComponent<ShakeBody>("ShakeBody")
                            .field<&ShakeBody::DistanceX>("DistanceX")
                            .field<&ShakeBody::DistanceY>("DistanceY")
                            .field<&ShakeBody::ShackTime>("ShackTime");

}  // namespace game
