#pragma once
// A ring turret: it keeps its Muzzle aimed at the player every frame and, once it has noticed
// the player (for good), runs a 3 s cycle: waiting until 1.5 s, charging ("Charge", its
// ChargeEffect shown) until 2.5 s, then a ring of twelve bullets 30 degrees apart, the first
// straight at the player ("Attack", the effect hidden). Its public Timer is the starting phase.
#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy013 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // not used by its behaviour
    float HP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;
    engine::TemplateRef BulletObject;
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::SoundRef WindShoot;
    engine::ObjectRef ChargeEffect;
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;
    engine::ComponentRef<engine::Animator> EnemyAnimator;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyPattern;
    friend struct EnemyShooting;
    void Attack();
    void ifHP0();

    float HitEffectTimer = 0;
    bool isHit = false;
    bool AddKillMonsters = false;

public:
    float Timer = 0;  // seconds into the cycle

private:
    bool ReadyAttack = false;
    float DistanceX = 0;
};

}  // namespace game
