#pragma once
// Boss006's assistant, a second creature with hit points of its own that fights the first
// phase alone. Its boss tells it whether the player is in the arena and starts its path
// animation (charges along the floor); hits count once its own battle-start delay has passed,
// as a boss's do. When its HP runs out while the boss is still in phase 0 it plays its fall,
// moves the boss to phase 1, takes its full health off the boss's, hides AssistantArea and is
// refilled (later hits lower its HP to no effect). It has no health display, no muzzle and no
// death effect and is never removed by itself: the boss's defeat removes it. Its away reset
// heals it, sends it home and shows AssistantArea again.
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Boss006;

class Boss006Assistant : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;  // written by the boss
    float HP = 0;
    float MaxHP = 0;
    float BulletDamage = 0;
    // Declared for the designer's objects; the assistant reads none of these.
    float FindDistance = 0;
    float AttackTime = 0;
    float AttackTime2 = 0;
    engine::TemplateRef BulletObject;
    engine::TemplateRef BulletObject2;
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    engine::SoundRef FireShoot;
    engine::SoundRef Dash;
    engine::SoundRef HitGround;
    engine::ObjectRef RockRaiseTransform;
    float BattleStartTime = 0;
    engine::ComponentRef<engine::Animator> BossAnimator;  // the assistant's body animation
    engine::ComponentRef<engine::SpriteRenderer> BossRenderer;
    float FindPlayerTimer = 0;
    bool isBattleStart = false;
    engine::ObjectRef Boss006;        // the boss's object
    engine::ObjectRef AssistantArea;  // shown only while the assistant fights

    // Animation events
    void Attack001();  // as ChargeAnimation
    void ChargeAnimation();
    void Charge2Animation();
    void IdleAnimation();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct BossFrame;
    game::Boss006* boss(const char* step) const;

    float HitEffectTimer = 0;
    bool isHit = false;
    float Timer = 0;  // time away
    engine::ComponentRef<engine::Animator> BossPathAnimator;
};

}  // namespace game
