#pragma once
// The pattern every ordinary enemy kind follows, written once: finding the player, noticing it
// by horizontal distance, the chase along x, the hit flash, the three contact rules (bullet hit,
// hazard contact, burst hit) and the death sequence.
//
// There is no base class. An enemy class keeps the pattern's state as its own members, under
// the pattern's names, and calls these steps from its own hooks with its departures written at
// the call, so a reader finds what makes a kind different in that kind's file. Each step lists
// the members it uses; a class that lacks a feature (no renderer, no knock-back) simply never
// calls the step that needs it. Internal members stay private: the class declares
// `friend struct EnemyPattern;`.
//
//   void EnemyNNN::start() { EnemyPattern::findPlayer(*this); }
//   void EnemyNNN::update() {
//       EnemyPattern::endHitFlash(*this);
//       if (EnemyPattern::notice(*this)) MoveToPlayer();
//       if (HP <= 0) EnemyPattern::die(*this, {{3, 3, 1}});
//   }
//   void EnemyNNN::onTriggerEnter(engine::Collider2D& other) {
//       const std::string& tag = other.tag();
//       if (tag == "Bullet") EnemyPattern::bulletHit<EnemyPattern::kFlash | EnemyPattern::kKnockBack>(*this);
//       if (EnemyPattern::isHazard(tag)) EnemyPattern::hazardHit(*this, EnemyPattern::kHazardDamage);
//       if (tag == "EnergyBurst") EnemyPattern::burstHit<EnemyPattern::kFlash>(*this, other);
//   }
//
// Positions are world positions; times are the scaled frame time, so a paused game stands still.
#include <cmath>
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class PlayerController;

struct EnemyPattern {
    // Rule flags for the contact steps (template arguments, so a kind without a renderer or
    // without HitBack compiles without those members).
    static constexpr unsigned kFlash = 1u;      // the hit starts the hit flash
    static constexpr unsigned kKnockBack = 2u;  // a bullet pushes the enemy away from the player
    static constexpr unsigned kPlain = 0u;

    // What a hazard ("Trap", "Water") takes; enough to end any enemy.
    static constexpr float kHazardDamage = 999999.0f;
    // Seconds the hit flash stays on; at 60 Hz that is two frame steps.
    static constexpr float kHitFlashSeconds = 0.03f;

    static bool isHazard(const std::string& tag) { return tag == "Trap" || tag == "Water"; }

    // How a kind dies: the local scale of the death effect, the corpse's scale (the template's
    // own unless `scaleCorpse`), and whether the death counts as a kill for the stage rank.
    struct DeathLook {
        engine::Vec3 effectScale{3, 3, 1};
        bool scaleCorpse = false;
        engine::Vec3 corpseScale{1, 1, 1};
        bool creditKill = true;
    };

    // --- helpers that need no particular enemy class (enemy_pattern.cpp)

    // Reports a fault of the scene once, naming the scene, the object and "Type.step".
    static void fault(const engine::Component& who, const char* step, const std::string& what);

    // The object named "Player_root", or an empty reference after reporting the fault once.
    static engine::ObjectRef findPlayerObject(const engine::Component& who);
    // The PlayerController on `player`, or null after reporting the fault once.
    static PlayerController* controllerOf(const engine::Component& who, const engine::ObjectRef& player,
                                          const char* step);
    // The player's world position; false (after reporting the fault once) when the reference is empty.
    static bool playerPosition(const engine::Component& who, const engine::ObjectRef& player, const char* step,
                               engine::Vec3& out);
    // Sets "_AddColor" on the renderer's material; false (after reporting) without a renderer.
    static bool setAddColor(const engine::Component& who, const engine::ComponentRef<engine::SpriteRenderer>& r,
                            engine::Color c, const char* step);
    // Creates `tmpl` at a pose; null, after reporting once, when the field is empty or the
    // template does not build. `field` names the designer field in the message.
    static engine::GameObject* spawn(const engine::Component& who, const engine::TemplateRef& tmpl,
                                     engine::Vec3 position, engine::Quat rotation, const char* field,
                                     const char* step);
    // The damage of the touching object's DamageValue; false (after reporting) when it has none.
    static bool damageOfToucher(const engine::Component& who, const engine::Collider2D& other, const char* step,
                                float& out);
    // Copies the player's current BulletDamage into `bulletDamage` when the player can be read.
    static void copyBulletDamage(const engine::Component& who, const engine::ObjectRef& player, const char* step,
                                 float& bulletDamage);
    // Adds one to the player's KillMonsters unless `credited`, then sets `credited`.
    static void creditKill(const engine::Component& who, const engine::ObjectRef& player, bool& credited,
                           const char* step);
    // The Rigidbody2D on the enemy's own object, or null after reporting the fault once.
    static engine::Rigidbody2D* bodyOf(const engine::Component& who, const char* step);
    // The hoppers' ground test: two lines straight down by `distance` from `FloorDistance` to
    // each side of `groundCheck`; ground or a box under either line counts. False, after
    // reporting once, when `groundCheck` is missing (then `grounded` is false).
    static bool groundBelow(const engine::Component& who, const engine::ObjectRef& groundCheck, float distance,
                            float floorDistance, unsigned groundLayer, unsigned boxLayer, bool& grounded);
    // Sets an animator boolean; reports once when the animator reference is missing.
    static void setAnimatorBool(const engine::Component& who, const engine::ComponentRefBase& animator,
                                const char* parameter, bool value, const char* step);

    // --- steps on an enemy class

    // Creation: run it from `start`, when every object of the scene exists and the player has
    // copied its statistics (BulletDamage among them). Uses: Player, BulletDamage.
    template <class E>
    static void findPlayer(E& e) {
        e.Player = findPlayerObject(e);
        if (e.Player) copyBulletDamage(e, e.Player, "creation", e.BulletDamage);
    }

    // Frame step 1: ends a running flash once kHitFlashSeconds have been counted. Returns true
    // in the frame step that ended it (for kinds that do more at the end of a flash).
    // Uses: isHit, HitEffectTimer, EnemyRenderer.
    template <class E>
    static bool endHitFlash(E& e) {
        if (e.isHit) e.HitEffectTimer += e.world().time().deltaTime;
        if (e.HitEffectTimer < kHitFlashSeconds) return false;
        setAddColor(e, e.EnemyRenderer, {1, 1, 1, 0}, "hit flash");
        e.HitEffectTimer = 0;
        e.isHit = false;
        return true;
    }

    // Uses: isHit, HitEffectTimer, EnemyRenderer.
    template <class E>
    static void startHitFlash(E& e) {
        setAddColor(e, e.EnemyRenderer, {1, 1, 1, 0.5f}, "hit flash");
        e.isHit = true;
        e.HitEffectTimer = 0;
    }

    // Frame step 2, the per-frame notice: measured afresh every frame on x alone. Returns
    // whether the player is within FindDistance; false without a player (nothing is measured).
    // Uses: Player, DistanceX, FindDistance, FindPlayer.
    template <class E>
    static bool notice(E& e) {
        return noticeInto(e, e.DistanceX);
    }

    // The per-frame notice for a kind that does not keep DistanceX: the same measure, kept in
    // the caller's `distanceX`. Uses: Player, FindDistance, FindPlayer.
    template <class E>
    static bool noticeInto(E& e, float& distanceX) {
        if (!measureDistanceX(e, distanceX)) return false;
        e.FindPlayer = distanceX <= e.FindDistance;
        return distanceX <= e.FindDistance;
    }

    // |player x - enemy x| into `distanceX`; false without a player (nothing is measured).
    template <class E>
    static bool measureDistanceX(E& e, float& distanceX) {
        engine::Vec3 p;
        if (!playerPosition(e, e.Player, "notice", p)) return false;
        distanceX = std::fabs(p.x - e.transform().position().x);
        return true;
    }

    // The chase along x: face the player by mirroring and step toward it by Speed. The two
    // tests read both positions afresh, so a step that passes the player is walked back in the
    // same frame; at equal x nothing moves or turns. Uses: Player, Speed.
    template <class E>
    static void moveToPlayerAlongX(E& e) {
        const float dt = e.world().time().deltaTime;
        engine::Transform& t = e.transform();
        engine::Vec3 p;
        if (!playerPosition(e, e.Player, "MoveToPlayer", p)) return;
        if (t.position().x < p.x) {
            t.setLocalScale({-1, 1, 1});
            t.translate({e.Speed * dt, 0, 0});
        }
        if (!playerPosition(e, e.Player, "MoveToPlayer", p)) return;
        if (t.position().x > p.x) {
            t.setLocalScale({1, 1, 1});
            t.translate({-e.Speed * dt, 0, 0});
        }
    }

    // The hoppers' ground test (LandingCheck): sets `grounded` from the two lines below
    // groundCheck and hands it to the animator boolean "grounded".
    // Uses: groundCheck, distance, FloorDistance, groundLayer, BoxLayer, grounded, EnemyAnimator.
    template <class E>
    static void landingCheck(E& e) {
        groundBelow(e, e.groundCheck, e.distance, e.FloorDistance, e.groundLayer, e.BoxLayer, e.grounded);
        setAnimatorBool(e, e.EnemyAnimator, "grounded", e.grounded, "LandingCheck");
    }

    // The hoppers' chase (MoveToPlayer): the jump timer runs while the player is noticed; once
    // it has run out, the first frame on the ground leaps toward the player at (Speed, 3 Speed)
    // and turns to face it. Level with the player the timer restarts without a leap.
    // Uses: JumpTimer, JumpTime, grounded, Speed, Player and the body on the enemy's object.
    template <class E>
    static void hopToward(E& e) {
        landingCheck(e);
        e.JumpTimer -= e.world().time().deltaTime;
        if (e.JumpTimer > 0 || !e.grounded) return;
        engine::Vec3 p;
        if (!playerPosition(e, e.Player, "MoveToPlayer", p)) return;
        engine::Transform& t = e.transform();
        if (t.position().x < p.x) {
            if (engine::Rigidbody2D* rb = bodyOf(e, "MoveToPlayer")) rb->setVelocity({e.Speed, 3 * e.Speed});
            t.setLocalScale({-1, 1, 1});
        }
        if (t.position().x > p.x) {
            if (engine::Rigidbody2D* rb = bodyOf(e, "MoveToPlayer")) rb->setVelocity({-e.Speed, 3 * e.Speed});
            t.setLocalScale({1, 1, 1});
        }
        e.JumpTimer = e.JumpTime;
    }

    // Contact rule "Bullet": refresh BulletDamage from the player, flash, knock-back away from
    // the player (the player on the left or level pushes right), then subtract the damage.
    // Uses: Player, BulletDamage, HP; with kFlash: isHit, HitEffectTimer, EnemyRenderer;
    // with kKnockBack: HitBack.
    template <unsigned Rules, class E>
    static void bulletHit(E& e) {
        copyBulletDamage(e, e.Player, "bullet hit", e.BulletDamage);
        if constexpr ((Rules & kFlash) != 0) startHitFlash(e);
        if constexpr ((Rules & kKnockBack) != 0) knockBack(e);
        e.HP -= e.BulletDamage;
    }

    // Contact rule "Trap" / "Water" (and whatever else a kind counts as a hazard): no flash, no knock-back. Uses: HP.
    template <class E>
    static void hazardHit(E& e, float damage) {
        e.HP -= damage;
    }

    // Contact rule "EnergyBurst": flash, then subtract the burst's DamageValue. Uses: HP; with
    // kFlash: isHit, HitEffectTimer, EnemyRenderer.
    template <unsigned Rules, class E>
    static void burstHit(E& e, const engine::Collider2D& other) {
        if constexpr ((Rules & kFlash) != 0) startHitFlash(e);
        float damage = 0;
        if (damageOfToucher(e, other, "burst hit", damage)) e.HP -= damage;
    }

    // The death sequence: effect and corpse at the enemy's pose, the kill credited once, the
    // object removed at the end of the frame. Uses: DeathEffect, Deadbody, Player, AddKillMonsters.
    template <class E>
    static void die(E& e, const DeathLook& look) {
        engine::Transform& t = e.transform();
        const engine::Vec3 at = t.position();
        const engine::Quat rot = t.rotation();
        if (engine::GameObject* fx = spawn(e, e.DeathEffect, at, rot, "DeathEffect", "death")) {
            fx->transform().setLocalScale(look.effectScale);
        }
        if (engine::GameObject* body = spawn(e, e.Deadbody, at, rot, "Deadbody", "death")) {
            if (look.scaleCorpse) body->transform().setLocalScale(look.corpseScale);
        }
        if (look.creditKill) creditKill(e, e.Player, e.AddKillMonsters, "death");
        e.world().destroy(&e.gameObject());
    }

private:
    template <class E>
    static void knockBack(E& e) {
        engine::Vec3 p;
        if (!playerPosition(e, e.Player, "knock-back", p)) return;
        engine::Transform& t = e.transform();
        engine::Vec3 at = t.position();
        at.x += p.x <= at.x ? e.HitBack : -e.HitBack;
        t.setPosition(at);
    }
};

}  // namespace game
