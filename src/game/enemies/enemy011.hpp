#pragma once
// A charged shooter: the timed shot of Enemy003 with a one-second warning played on two
// animators (its body and FocusAnimator, the sight that glows over it), and a notice that
// stays once made: after it has seen the player it keeps firing however far the player goes.
// Only traps hurt it among the hazards. Its muzzle never turns.
#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy011 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // not used by its behaviour
    float HP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;
    float AttackTime = 0;
    float AttackedResetTime = 0;
    engine::TemplateRef BulletObject;
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::SoundRef FireShoot;
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;
    engine::ComponentRef<engine::Animator> EnemyAnimator;
    engine::ComponentRef<engine::Animator> FocusAnimator;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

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
