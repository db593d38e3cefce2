#pragma once
// The seventh boss, a sky-fort knight. Its fight is the path animation on its own object,
// started by "Battle" every frame while the player is in the arena (the frame's shape); the
// animation's events call its attacks: a strike object at the muzzle turned 90 degrees
// clockwise from the aim, a twelve-way ring and a three-bullet volley from working copies, an
// energy burst of its own, and warning arrows at four fixed points of the arena. It runs the
// boss frame (boss_frame.hpp) otherwise; its death effect is left at the DeadBodyPotision
// marker, not where the boss stands, and its away reset also sends the body to "Idle".
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Boss007 : public engine::Component {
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
    engine::TemplateRef Attack0Object;  // the strike
    engine::TemplateRef BulletObject;   // the volley
    engine::TemplateRef BulletObject2;  // the ring
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    float BattleStartTime = 0;
    engine::ComponentRef<engine::Animator> Boss002Animator;  // the body animation
    engine::SoundRef WindShoot;
    engine::SoundRef Dash;
    engine::ObjectRef DeadBodyPotision;  // where the death effect is left
    engine::TemplateRef WarningArrowDirectionalityObject;
    engine::ObjectRef WarningArrowPosition001;
    engine::ObjectRef WarningArrowPosition002;
    engine::ObjectRef WarningArrowPosition003;
    engine::ObjectRef WarningArrowPosition004;
    engine::TemplateRef EnergyBurstObject;
    engine::ComponentRef<engine::Text> HPText;
    engine::ObjectRef HPBar;
    engine::ComponentRef<engine::SpriteRenderer> BossRenderer;

    // Animation events
    void Attack0();
    void Attack1();  // the ring
    void Attack2();  // the volley
    void EnergyBurst();
    void WarningArrow001();
    void WarningArrow002();
    void WarningArrow003();
    void WarningArrow004();
    void DashSound();
    void AttackAnimation();
    void DashAnimation();
    void ChargeAnimation();
    void IdleAnimation();
    void ReleaseAnimation();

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
