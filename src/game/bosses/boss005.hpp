#pragma once
// The fifth boss, a quarry golem. Its fight is the path animation on its own object, sent
// "Battle" once, the moment the battle-start delay has passed (so it attacks exactly when it
// can be hurt), and "Idle" after the away reset, which also lets the battle start again. The
// animation's events make it run, charge and strike the ground (a camera shake), raise a
// breakable rock (Boss005RockBox) at RockRaiseTransform, drop a curtain of seven rocks above
// that point and fire single aimed shots. It runs the boss frame (boss_frame.hpp) otherwise.
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Boss005 : public engine::Component {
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
    engine::TemplateRef BulletObject;   // a falling rock of the curtain
    engine::TemplateRef BulletObject2;  // the single aimed shot
    engine::TemplateRef SummonObject;   // what RockRaise raises
    engine::TemplateRef SummonLight;    // not read
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    float BattleStartTime = 0;
    engine::ComponentRef<engine::Animator> BossAnimator;  // the body animation
    engine::SoundRef FireShoot;
    engine::SoundRef Dash;
    engine::SoundRef HitGround;
    engine::ObjectRef RockRaiseTransform;  // where rocks rise; the curtain falls above it
    engine::ComponentRef<engine::Text> HPText;
    engine::ObjectRef HPBar;
    engine::ComponentRef<engine::SpriteRenderer> BossRenderer;
    float FindPlayerTimer = 0;
    bool isBattleStart = false;  // "Battle" has been sent this battle

    // Animation events
    void Attack001();  // the rock curtain
    void Attack002();  // the aimed shot
    void RockRaise();
    void CameraShake();
    void HitGroundSound();
    void DashSound();
    void RunAnimation();
    void ChargeAnimation();
    void AttackAnimation();
    void RaiseHandAnimation();
    void CastingAnimation();
    void IdleAnimation();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct BossFrame;

    bool AddKillMonsters = false;
    float HitEffectTimer = 0;
    bool isHit = false;
    float Timer = 0;  // time away
    engine::ComponentRef<engine::Animator> BossPathAnimator;
    engine::Vec3 HPBarPositionA{}, HPBarPositionB{}, HPBarLerp{};
    engine::ObjectRef CameraObject;
    float shownHP = std::numeric_limits<float>::quiet_NaN();
    float shownMaxHP = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game
