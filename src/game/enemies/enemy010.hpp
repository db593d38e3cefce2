#pragma once
// A shielded shooter on a 3.5 s cycle of noticed time: shield up (bullets do nothing) until
// 2 s, shield down with the charge pose ("Charge") until the shot at 3 s ("Attack"), and the
// cycle starts over at 3.5 s. The notice stays once made; before it the shield is up. Its
// public Timer is the phase the first noticed cycle starts from. Its muzzle never turns.
#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy010 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;
    bool isDefence = false;  // the shield is up
    float Speed = 0;         // not used by its behaviour
    float HP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;
    engine::TemplateRef BulletObject;
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::SoundRef FireShoot;
    engine::ObjectRef ChargeEffect;  // declared for the designer; the cycle does not use it
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;
    engine::ComponentRef<engine::Animator> EnemyAnimator;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyPattern;
    friend struct EnemyShooting;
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
