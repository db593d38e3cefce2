#pragma once
// The sixth boss, a factory foreman with an assistant (Boss006Assistant). The fight has two
// phases. In phase 0 only the assistant fights: the boss sends the assistant's path animation
// "Battle" once the battle-start delay has passed, and ignores every hit itself. When the
// assistant falls it moves the boss to phase 1 and takes its own full health off the boss's,
// so the boss's MaxHP includes the assistant's and the one bar shows both. Then the boss's own
// path animation starts: a rotating bullet stream, a twelve-way ring and ground strikes that
// shake the camera. It runs the boss frame (boss_frame.hpp) otherwise; its defeat removes the
// assistant too, and its away reset puts the fight back to phase 0.
#include <cstdint>
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Boss006Assistant;

class Boss006 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // not read
    float HP = 0;
    float MaxHP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;             // not read
    engine::TemplateRef BulletObject;   // of the stream and the ring
    engine::TemplateRef BulletObject2;  // not read
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    float BattleStartTime = 0;
    engine::ComponentRef<engine::Animator> BossAnimator;  // the body animation
    engine::SoundRef WindShoot;  // with every stream bullet and every ring
    engine::ObjectRef Boss006Assistant;
    engine::ComponentRef<engine::Animator> Boss006AssistantPath;      // started by the boss
    engine::ComponentRef<engine::Animator> Boss006AssistantAnimator;  // not read
    engine::ComponentRef<engine::Text> HPText;
    engine::ObjectRef HPBar;
    engine::ComponentRef<engine::SpriteRenderer> BossRenderer;
    float FindPlayerTimer = 0;
    bool isBattleStart = false;  // the assistant's path has been sent "Battle"
    std::int32_t Phase = 0;      // 0 while the assistant fights, 1 after it has fallen
    bool isPhase2 = false;       // the boss's own path has been sent "Battle"
    bool isAttack001 = false;    // the stream is on
    float Attack001Timer = 0;        // the stream's angle clock, seconds; never reset
    float Attack001BulletTimer = 0;  // since the last stream bullet

    // Animation events
    void isAttack001Start();
    void isAttack001End();
    void Attack002();  // the ring
    void CameraShake();
    void ChargeAnimation();
    void AttackAnimation();
    void IdleAnimation();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct BossFrame;
    void Attack001();  // the stream step
    game::Boss006Assistant* assistant(const char* step) const;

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
