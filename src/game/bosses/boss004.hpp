#pragma once
// The fourth boss, a caster. Its path animation lays out the fight and switches four abilities
// on and off through events: a rotating stream, a repeating five-bullet fan, a blizzard that
// pushes the player to the right, and two summons. Every frame while the player is in the
// arena it runs what is switched on; while the player is away everything is switched off.
// It runs the boss frame (boss_frame.hpp) unchanged otherwise; its defeat also ends the
// blizzard.
//
// The stream and the fan share their two timers: with both on, the angle clock turns twice as
// fast and the stream, which runs first, resets the bullet timer long before the fan's 0.65 s.
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Boss004 : public engine::Component {
public:
    // How far the blizzard moves the player each physics step, always toward positive x.
    static constexpr float kBlizzardPush = 0.06f;

    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // not read
    float HP = 0;
    float MaxHP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;  // not read
    float AttackTime = 0;    // not read
    float AttackTime2 = 0;   // not read
    engine::TemplateRef BulletObject;  // of the stream and the fan
    engine::TemplateRef SummonObject;  // the summoned creature
    engine::TemplateRef SummonLight;   // the flash of a summon and of the blizzard's start
    engine::ObjectRef BlizzardEffect;  // shown while the blizzard blows
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    float BattleStartTime = 0;
    engine::ComponentRef<engine::Animator> BossAnimator;  // the body animation
    engine::SoundRef WindShoot;  // with every stream bullet and every fan
    engine::SoundRef Dash;
    engine::ComponentRef<engine::Text> HPText;
    engine::ObjectRef HPBar;
    engine::ComponentRef<engine::SpriteRenderer> BossRenderer;
    bool isAttack001 = false;  // the stream is on
    bool isAttack002 = false;  // the fan is on
    bool isBlizzard = false;   // the blizzard blows

    // Animation events
    void Attack001Start();
    void Attack001End();
    void Attack002Start();
    void Attack002End();
    void BlizzardStart();
    void BlizzardEnd();
    void Summon001();
    void Summon002();
    void RaiseHandAnimation();
    void CastingAnimation();
    void IdleAnimation();
    void DashSound();

    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct BossFrame;
    void Attack001();
    void Attack002();
    void Blizzard();
    void summon(engine::Vec3 offset, bool mirrored, const char* step);

    bool AddKillMonsters = false;
    float HitEffectTimer = 0;
    bool isHit = false;
    float Timer = 0;                 // time away
    float Attack001Timer = 0;        // the stream's angle clock, seconds; never reset
    float Attack001BulletTimer = 0;  // since the last stream bullet or fan
    float FindPlayerTimer = 0;
    engine::ComponentRef<engine::Animator> BossPathAnimator;
    engine::Vec3 HPBarPositionA{}, HPBarPositionB{}, HPBarLerp{};
    float shownHP = std::numeric_limits<float>::quiet_NaN();
    float shownMaxHP = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game
