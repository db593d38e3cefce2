/*
 * Adds up frame time and has the world destroy its own object once the sum reaches AliveTime, a
 * registered component field.
 */
#include "game/enemies/enemy_effect.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace game {

void EnemyEffect::update() {
    Timer += world().time().deltaTime;
    if (Timer >= AliveTime) world().destroy(&gameObject());
}

namespace {
const auto reg = engine::registerComponent<EnemyEffect>("EnemyEffect").field<&EnemyEffect::AliveTime>("AliveTime");
}  // namespace

}  // namespace game
