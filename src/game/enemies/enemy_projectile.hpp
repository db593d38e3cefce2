#pragma once
// What the enemy projectiles share: removal with an effect, the tags that stop them, their
// own up direction, and the homing flight of EnemyBullet006 and EnemyBullet014 (one piece of
// code, so the accelerating kind cannot drift from the plain one).
//
// A projectile never changes the player's HP: it is tagged "EnemyBullet" and carries a
// DamageValue, and the player's own contact rule takes the damage. A projectile only moves,
// counts its lifetime and removes itself.
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"

namespace game {

struct EnemyProjectile {
    // The effect keeps the template's own rotation and scale unless given.
    struct EffectPose {
        bool rotated = false;
        engine::Quat rotation{};
        bool scaled = false;
        engine::Vec3 localScale{1, 1, 1};
    };

    // Creates `effect` at the projectile's position with `pose`, then removes the projectile's
    // object (at the end of the frame). An empty or broken template is reported once and the
    // projectile is removed all the same.
    static void removeWithEffect(engine::Component& who, const engine::TemplateRef& effect, const char* field,
                                 const EffectPose& pose);

    // Tags that stop every projectile but the damage area, whatever its path.
    static bool isStopper(const std::string& tag) {
        return tag == "ClearBulletBox" || tag == "Box" || tag == "EnergyBurst";
    }

    // The object's own up direction in the view plane (its direction of flight when fired
    // from a muzzle).
    static engine::Vec3 up(const engine::Transform& t) { return t.rotation().rotate({0, 1, 0}); }

    // The rotation about the view axis whose up direction points along `direction`.
    static engine::Quat upToward(engine::Vec2 direction);
    // One turn toward `target`: linear interpolation of the quaternions along the shorter arc,
    // fraction clamped to 0..1, normalised.
    static engine::Quat turnToward(engine::Quat current, engine::Quat target, float fraction);

    // The homing frame step: move along up, count, turn toward the player while TrackTimer is
    // within TrackTime, remove with DestroyEffect (unrotated) once Timer reaches AliveTime.
    // Uses: BulletSpeed, Timer, TrackTimer, TrackTime, TrackSpeed, Player, AliveTime, isHit,
    // DestroyEffect.
    template <class B>
    static void homingFrameStep(B& b) {
        const float dt = b.world().time().deltaTime;
        engine::Transform& t = b.transform();
        t.translate(up(t) * (b.BulletSpeed * dt));
        b.Timer += dt;
        b.TrackTimer += dt;
        if (b.TrackTimer <= b.TrackTime) turnToPlayer(b, b.Player, b.TrackSpeed);
        if (b.Timer >= b.AliveTime && !b.isHit) {
            b.isHit = true;
            removeWithEffect(b, b.DestroyEffect, "DestroyEffect", {});
        }
    }

    // The homing contact rules: the player, then a stopper (walls included); effects unrotated.
    // Uses: isHit, HitEffect001, DestroyEffect.
    template <class B>
    static void homingContact(B& b, const engine::Collider2D& other) {
        const std::string& tag = other.tag();
        if (tag == "Player" && !b.isHit) {
            b.isHit = true;
            removeWithEffect(b, b.HitEffect001, "HitEffect001", {});
        }
        if ((tag == "Wall" || isStopper(tag)) && !b.isHit) {
            b.isHit = true;
            removeWithEffect(b, b.DestroyEffect, "DestroyEffect", {});
        }
    }

private:
    static void turnToPlayer(engine::Component& who, const engine::ObjectRef& player, float fraction);
};

}  // namespace game
