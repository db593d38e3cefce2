#pragma once
// A timed shooter: while the player is within FindDistance on x it fires one bullet from its
// Muzzle every AttackTime - AttackedResetTime seconds of noticed time (the first AttackTime
// after the first notice), with its attack animation ("Attack") half a second before each shot.
// It never turns its muzzle: the template's muzzle rotation is the direction of every shot.
//
// The object carries the trigger collider, the tag "Enemy", a DamageValue and an AudioSource
// for its sounds (see assets/templates/Enemy003.json).
#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy003 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // world units per second; only MoveToPlayer uses it
    float HP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;       // world units, on x only
    float AttackTime = 0;         // attack timer value of a shot, seconds
    float AttackedResetTime = 0;  // attack timer value after a shot
    engine::TemplateRef BulletObject;
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::SoundRef FireShoot;
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;
    engine::ComponentRef<engine::Animator> EnemyAnimator;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // Steps toward the player along x without turning. The frame step never runs it; an
    // animation event may.
    void MoveToPlayer();

private:
    friend struct EnemyPattern;
    friend struct EnemyShooting;

    float HitEffectTimer = 0;
    bool isHit = false;
    bool AddKillMonsters = false;
    float Timer = 0;
    bool LookRight = false;
    bool ReadyAttack = false;
    float DistanceX = 0;
};

}  // namespace game
