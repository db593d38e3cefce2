/*
 * Ends projectiles with an effect and steers the homing ones. homingFrameStep moves the bullet
 * first and then calls turnToPlayer, which gets a target rotation from upToward and blends toward
 * it with turnToward, so a turn shows in the next step's movement. removeWithEffect has no guard
 * against a second call; the homing steps set isHit before calling it, which keeps a contact and
 * an expired lifetime from leaving two effects.
 */
#include "game/enemies/enemy_projectile.hpp"

#include <cmath>

#include "game/enemies/enemy_pattern.hpp"

namespace game {

void EnemyProjectile::removeWithEffect(engine::Component& who, const engine::TemplateRef& effect, const char* field,
                                       const EffectPose& pose) {
    engine::Transform& t = who.transform();
    const engine::Quat rotation = pose.rotated ? pose.rotation : engine::Quat{};
    if (engine::GameObject* fx = EnemyPattern::spawn(who, effect, t.position(), rotation, field, "removal")) {
        if (pose.scaled) fx->transform().setLocalScale(pose.localScale);
    }
    who.world().destroy(&who.gameObject());
}

// Direction (1, 0) gives atan2(-1, 0), which is -90 degrees, a clockwise quarter turn; length does
// not matter.
engine::Quat EnemyProjectile::upToward(engine::Vec2 direction) {
    // Turning the y axis by a (counter-clockwise) gives (-sin a, cos a).
    const float degrees = std::atan2(-direction.x, direction.y) * engine::kRadToDeg;
    return engine::Quat::fromZ(degrees);
}

engine::Quat EnemyProjectile::turnToward(engine::Quat current, engine::Quat target, float fraction) {
    const float t = engine::clampf(fraction, 0, 1);
    const float dot = current.x * target.x + current.y * target.y + current.z * target.z + current.w * target.w;
    // A quaternion and its negative are the same rotation, so flipping the sign only picks the
    // shorter way round.
    if (dot < 0) target = {-target.x, -target.y, -target.z, -target.w};
    engine::Quat q{engine::lerpf(current.x, target.x, t), engine::lerpf(current.y, target.y, t),
                   engine::lerpf(current.z, target.z, t), engine::lerpf(current.w, target.w, t)};
    // Blending shortens the quaternion: halfway between rotations 90 degrees apart its length is
    // about 0.92.
    return q.normalized();
}

void EnemyProjectile::turnToPlayer(engine::Component& who, const engine::ObjectRef& player, float fraction) {
    engine::Vec3 p;
    if (!EnemyPattern::playerPosition(who, player, "homing", p)) return;
    engine::Transform& t = who.transform();
    const engine::Vec2 toPlayer = p.xy() - t.position().xy();
    // Standing on the player there is no direction to turn to.
    if (toPlayer.x == 0 && toPlayer.y == 0) return;
    t.setRotation(turnToward(t.rotation(), upToward(toPlayer), fraction));
}

}  // namespace game
