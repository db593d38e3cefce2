#pragma once
// The second boss and the model of the boss frame (boss_frame.hpp): its fight is the path
// animation on its own object, started by "Battle" while the player is in the arena and sent
// back by "Idle" after the away reset. The animation's events call the two bullet patterns,
// the body animations and the dash sound.
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Boss002 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // not read
    float HP = 0;
    float MaxHP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;  // not read
    float AttackTime = 0;    // not read
    float AttackTime2 = 0;   // not read
    engine::TemplateRef BulletObject;   // the three-shot volley
    engine::TemplateRef BulletObject2;  // the five-bullet fan
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    float BattleStartTime = 0;
    engine::ComponentRef<engine::Animator> Boss002Animator;  // the body animation
    engine::SoundRef WindShoot;  // with every fan and volley
    engine::SoundRef Dash;
    engine::ComponentRef<engine::Text> HPText;
    engine::ObjectRef HPBar;
    engine::ComponentRef<engine::SpriteRenderer> BossRenderer;

    // Animation events
    void Attack1();  // the fan
    void Attack2();  // the volley
    void AttackAnimation();
    void DashAnimation();
    void DashSound();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct BossFrame;

    bool AddKillMonsters = false;
    float HitEffectTimer = 0;
    bool isHit = false;
    float Timer = 0;   // time away
    float Timer2 = 0;  // not read
    float FindPlayerTimer = 0;
    engine::ComponentRef<engine::Animator> Boss002PathAnimator;
    engine::Vec3 HPBarPositionA{}, HPBarPositionB{}, HPBarLerp{};
    float shownHP = std::numeric_limits<float>::quiet_NaN();
    float shownMaxHP = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game
