/*
 * Launches a corpse piece once and counts down to its removal. awake draws the random launch
 * values and resets the timer; update then advances the timer and calls Spray until isSpray is
 * set. The countdown does not depend on the launch, so a piece that never gets flung still
 * disappears.
 */
#include "game/enemies/deadbody_spray.hpp"

#include "engine/core/random.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "game/enemies/enemy_pattern.hpp"

namespace game {
namespace {
constexpr float kPieceLifetime = 0.75f;
}  // namespace

void DeadbodySpray::awake() {
    Player = EnemyPattern::findPlayerObject(*this);
    isSpray = false;
    engine::Random& random = world().random();
    SpeedX = random.range(8, 15);
    SpeedY = random.range(0, 5);
    RandomRotation = random.range(0, 360);
    AliveTime = kPieceLifetime;
    Timer = 0;
}

void DeadbodySpray::update() {
    Timer += world().time().deltaTime;
    if (!isSpray) Spray();
    if (Timer >= AliveTime) {
        // Each piece runs its own timer, and whichever expires first takes the parent with it. A
        // piece without a parent removes only itself.
        if (engine::GameObject* corpse = gameObject().parent()) world().destroy(corpse);
        world().destroy(&gameObject());
    }
}

void DeadbodySpray::Spray() {
    const char* step = "update";
    engine::Vec3 player;
    // Both early returns leave isSpray false, so the next update tries again.
    if (!EnemyPattern::playerPosition(*this, Player, step, player)) return;
    auto* body = gameObject().getComponent<engine::Rigidbody2D>();
    if (!body) {
        EnemyPattern::fault(*this, step, "a corpse piece needs a Rigidbody2D on its own object");
        return;
    }
    // With the player at x = 2, the piece at x = 5 and SpeedX = 10, the velocity is +10, away from
    // the player. Equal x counts as the player being on the left.
    const bool playerOnLeft = player.x <= transform().position().x;
    body->setVelocity({playerOnLeft ? SpeedX : -SpeedX, SpeedY});
    body->setRotation(RandomRotation);
    isSpray = true;
}

namespace {
const auto reg = engine::registerComponent<DeadbodySpray>("DeadbodySpray")
                     .field<&DeadbodySpray::SpeedX>("SpeedX")
                     .field<&DeadbodySpray::SpeedY>("SpeedY")
                     .field<&DeadbodySpray::AliveTime>("AliveTime");
}  // namespace

}  // namespace game
