/*
 * Removes its object at the end of its time or at the first touch of the player, whichever comes
 * first.
 */
#include "game/enemies/enemy_bullet012.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"

namespace game {

void EnemyBullet012::update() {
    Timer += world().time().deltaTime;
    if (Timer >= AliveTime) world().destroy(&gameObject());
}

void EnemyBullet012::onTriggerEnter(engine::Collider2D& other) {
    // isHit makes a second player collider arriving before the removal do nothing.
    if (other.tag() == "Player" && !isHit) {
        isHit = true;
        world().destroy(&gameObject());
    }
}

namespace {
const auto reg = engine::registerComponent<EnemyBullet012>("EnemyBullet012")
                     .field<&EnemyBullet012::Infomation>("Infomation")
                     .field<&EnemyBullet012::AliveTime>("AliveTime");
}  // namespace

}  // namespace game
