#pragma once
// The last boss, the core's warden: Boss007's design (boss007.hpp) with a second form. Hits
// count only while its animation has declared it fighting (isBattling). A counted hit that
// leaves HP at or below ChangingHP changes its form, once per battle: the change effect, the
// electricity shown, its path animation sent "Changing". The change sequence and the second
// form belong to the path animation, whose events can make it immune and vulnerable again,
// refill it to 100 of 100 (HPrecovery), fire a laser and show the second form's group of
// energy bullets. No health text is written, only the bar moves. Its defeat also shows
// ClearSafeFloor; its away reset undoes the change and puts it at 200 of 200, whatever its
// editor values, since the animation's HPrecovery assumes that full health.
#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Boss008 : public engine::Component {
public:
    // The health the away reset restores, for both HP and MaxHP.
    static constexpr float kFullHP = 200;
    // The second form's health, set by HPrecovery.
    static constexpr float kSecondFormHP = 100;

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
    engine::TemplateRef BulletObject;   // the laser shot
    engine::TemplateRef BulletObject1;  // the ring
    engine::TemplateRef BulletObject2;  // the volley
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    float BattleStartTime = 0;
    engine::ComponentRef<engine::Animator> Boss002Animator;  // the body animation
    engine::SoundRef WindShoot;
    engine::SoundRef Dash;
    engine::SoundRef LaserShoot;
    engine::ObjectRef DeadBodyPotision;  // where the death effect is left
    engine::TemplateRef WarningArrowDirectionalityObject;
    engine::ObjectRef WarningArrowPosition001;
    engine::ObjectRef WarningArrowPosition002;
    engine::ObjectRef WarningArrowPosition003;
    engine::ObjectRef WarningArrowPosition004;
    engine::TemplateRef EnergyBurstObject;
    engine::TemplateRef ChangeObject;                      // created at the change of form
    engine::ObjectRef EnergyBurst_Electricity;             // shown from the change until the away reset
    engine::ComponentRef<engine::Animator> FocusAnimator;  // the focus effect's animation
    engine::ObjectRef ClearSafeFloor;                      // shown at the defeat
    engine::ComponentRef<engine::Text> HPText;             // never written
    engine::ObjectRef HPBar;
    bool isBattling = false;  // hits count only while true
    float ChangingHP = 0;     // the form changes at or below this health
    bool Changed = false;     // the form has changed this battle
    engine::ObjectRef ChangedEnergyBulletGroup;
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
    void Attack4();  // the laser
    void Attack5();  // the second form's energy bullets
    void Charge();
    void HPrecovery();
    void isBattlingTrue();
    void isBattlingFalse();
    void Change();
    void ChangingAnimation();
    void ReadyAnimation();
    void Changed_AttackAnimation();
    void Changed_ChargeAnimation();
    void Changed_DashAnimation();
    void Changed_IdleAnimation();
    void Changed_ReadyAnimation();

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
};

}  // namespace game
