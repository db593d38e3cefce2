#pragma once
// What the enemies that shoot share, on top of the enemy pattern (enemy_pattern.hpp): aiming a
// muzzle at the player, the shot from a muzzle, volleys of copies turned about the view axis,
// the timed shot of the plain shooters, and the small faults-reported-once wrappers around
// animators, sounds and charge effects.
//
// As with the pattern there is no base class: a kind keeps the members under the names the
// steps use and calls them from its own hooks, with its departures written at the call.
//
//   void Enemy003::update() {
//       EnemyPattern::endHitFlash(*this);
//       EnemyShooting::timedShot(*this, 0.5f, [&] { EnemyShooting::trigger(*this, EnemyAnimator, "Attack"); },
//                                [&] {});
//       EnemyPattern::notice(*this);
//       if (HP <= 0) EnemyPattern::die(*this, {{3, 3, 1}});
//   }
//
// Directions: a projectile flies along its own up direction, so a muzzle's rotation is the
// direction of the shot, and "turned by a degrees" is counter-clockwise on screen.
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"

namespace game {

struct EnemyShooting {
    // Every shot sound of a shooter plays at this share of its source's volume.
    static constexpr float kShotVolume = 0.5f;

    // --- helpers that need no particular enemy class (enemy_shooting.cpp)

    // Sets a trigger; a missing animator or an unknown parameter is reported once.
    static void trigger(const engine::Component& who, const engine::ComponentRef<engine::Animator>& animator,
                        const char* parameter, const char* field = "EnemyAnimator");
    // As `trigger`, for a name the animation may declare as a boolean instead (a state
    // machine keys its parameters by name alone, so "Locking" cannot be both): then the
    // boolean of that name carries the state and the trigger is left out.
    static void triggerUnlessBool(const engine::Component& who,
                                  const engine::ComponentRef<engine::Animator>& animator, const char* parameter,
                                  const char* field = "EnemyAnimator");
    // Plays `clip` once on the audio source of the enemy's own object at `volume`.
    static void playOnOwnSource(const engine::Component& who, const engine::SoundRef& clip, float volume,
                                const char* field);
    // Plays `clip` once on `source`; faults (no source, no clip) are reported once.
    static void playOn(const engine::Component& who, const engine::ComponentRef<engine::AudioSource>& source,
                       const engine::SoundRef& clip, float volume, const char* field);
    // Shows or hides the charge effect (a child object; showing it plays its own charge sound).
    static void showChargeEffect(const engine::Component& who, const engine::ObjectRef& effect, bool on);
    // The muzzle object, or null after reporting once.
    static engine::GameObject* muzzleOf(const engine::Component& who, const engine::ObjectRef& muzzle);
    // Turns `muzzle` so that its up direction points from it to the player; nothing when the
    // two stand on one point (there is no direction) or either is missing.
    static void aimAt(const engine::Component& who, const engine::ObjectRef& muzzle, const engine::ObjectRef& player);
    // Creates `bullet` at `at`, turned to `rotation`; null after reporting once.
    static engine::GameObject* fire(const engine::Component& who, const engine::TemplateRef& bullet, engine::Vec3 at,
                                    engine::Quat rotation, const char* step);
    // A copy of the live `original` (so with its scale) at `at`, turned to `rotation`.
    static engine::GameObject* copyOf(const engine::Component& who, const engine::GameObject& original,
                                      engine::Vec3 at, engine::Quat rotation, const char* step);
    // `count` bullets from the template at `at`, `base` turned by 0, step, 2 x step ... degrees.
    static void ring(const engine::Component& who, const engine::TemplateRef& bullet, engine::Vec3 at,
                     engine::Quat base, int count, float stepDegrees, const char* step);

    // The player's world position for the step "MoveToPlayer"; false after reporting once.
    static bool playerPosition(const engine::Component& who, const engine::ObjectRef& player, engine::Vec3& out);

    // --- steps on an enemy class

    // Aim, every frame step of a turret. Uses: Muzzle, Player.
    template <class E>
    static void aim(E& e) {
        aimAt(e, e.Muzzle, e.Player);
    }

    // The shot: BulletObject from the muzzle's position along its rotation, with the shot sound
    // at half volume. Most shooters play the sound first; `soundAfter` plays it after the bullet
    // exists. Uses: Muzzle, BulletObject.
    template <class E>
    static void shot(E& e, const engine::SoundRef& sound, const char* soundField, bool soundAfter = false) {
        if (!soundAfter) playOnOwnSource(e, sound, kShotVolume, soundField);
        if (engine::GameObject* m = muzzleOf(e, e.Muzzle)) {
            fire(e, e.BulletObject, m->transform().position(), m->transform().rotation(), "shot");
        }
        if (soundAfter) playOnOwnSource(e, sound, kShotVolume, soundField);
    }

    // The unused chase step of Enemy003 and Enemy007: along x toward the player by Speed,
    // without turning (the frame steps never run it; an animation event may).
    // Uses: Player, Speed.
    template <class E>
    static void stepTowardPlayer(E& e) {
        engine::Vec3 p;
        if (!playerPosition(e, e.Player, p)) return;
        const float step = e.Speed * e.world().time().deltaTime;
        const float x = e.transform().position().x;
        if (x < p.x) e.transform().translate({step, 0, 0});
        if (x > p.x) e.transform().translate({-step, 0, 0});
    }

    // Steps 2 to 4 of a timed shooter's frame step: while the player is noticed the attack
    // timer runs; `lead` seconds before AttackTime the warning is given once (`warn`), and at
    // AttackTime comes the shot, then `afterShot`, and the timer starts over from
    // AttackedResetTime. The timer stands still, and keeps its count, while the player is away.
    // Uses: FindPlayer, Timer, AttackTime, AttackedResetTime, ReadyAttack, FireShoot, Muzzle,
    // BulletObject.
    template <class E, class Warn, class AfterShot>
    static void timedShot(E& e, float lead, Warn&& warn, AfterShot&& afterShot) {
        if (e.FindPlayer) e.Timer += e.world().time().deltaTime;
        if (e.Timer >= e.AttackTime - lead && e.FindPlayer && !e.ReadyAttack) {
            warn();
            e.ReadyAttack = true;
        }
        if (e.Timer >= e.AttackTime && e.FindPlayer) {
            shot(e, e.FireShoot, "FireShoot");
            afterShot();
            e.ReadyAttack = false;
            e.Timer = e.AttackedResetTime;
        }
    }
};

}  // namespace game
