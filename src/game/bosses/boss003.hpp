#pragma once
// The third boss runs its battle from a state machine of its own instead of an animation:
//   0 wait      3.5 s of the player's presence
//   1 jump slam off the screen, back above the player behind a warning arrow, a dive, an
//               explosion with a camera shake
//   2 hops      retreating hops every 1.5 s and a triple shot every 1.5 s, six shots
//   3 barrage   ten five-bullet fans 0.65 s apart with small hops, then back to 1 at 9 s
// It is a dynamic body: the states set its velocity; gravity and the arena's floor do the rest.
// The hop limits (x 160 and 176) and the arrow height (y 10.75) fit its arena, x 150 to 186
// with the floor at y 0. It runs the boss frame (boss_frame.hpp) with its departures: it
// faces the player, FindPlayer is left as the scene sets it, and the away reset, which repeats
// every second, also puts it back where it started in state 0.
#include <cstdint>
#include <limits>

#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Boss003 : public engine::Component {
public:
    // The hop of state 2 goes left only from here or further right, right only from here or
    // further left; elsewhere it is straight up.
    static constexpr float kHopLeftFromX = 160;
    static constexpr float kHopRightUpToX = 176;
    // World height of the warning arrow, whatever the player's height.
    static constexpr float kWarningArrowY = 10.75f;

    std::int32_t BossState = 0;
    float BossStateTimer = 0;  // grows only while the player is in the arena
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // of MoveToPlayer, world units per second
    float HP = 0;
    float MaxHP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;  // not read
    float AttackTime = 0;    // not read
    float AttackTime2 = 0;   // not read
    engine::TemplateRef BulletObject;   // the triple shot
    engine::TemplateRef BulletObject2;  // the fan
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    float BattleStartTime = 0;
    engine::ComponentRef<engine::Animator> Boss003Animator;  // the body animation
    engine::TemplateRef ExplosionObject;
    engine::TemplateRef WarningArrowObject;
    engine::TemplateRef LandingEffect;
    engine::SoundRef FireShoot;
    engine::SoundRef JumpExposion;
    engine::SoundRef LandingExposion;
    engine::ComponentRef<engine::Text> HPText;
    engine::ObjectRef HPBar;
    engine::ComponentRef<engine::SpriteRenderer> BossRenderer;

    // Animation events
    void AttackAnimation();
    void DashAnimation();
    void MoveToPlayer();

    // Called by the boss itself.
    void Attack1();  // the triple shot
    void Attack2();  // the fan
    void ResetBossState();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct BossFrame;
    void Wait();
    void JumpSlam();
    void HopsAndShots();
    void FanBarrage();
    void enterState(std::int32_t state);
    void setVelocity(engine::Vec2 v, const char* step);

    bool AddKillMonsters = false;
    float HitEffectTimer = 0;
    bool isHit = false;
    float Timer = 0;  // time away
    float Timer2 = 0;
    float Timer3 = 0;
    float FindPlayerTimer = 0;
    bool JumpHigh = false;
    bool Step2 = false;
    bool Step3 = false;
    bool Step4 = false;
    std::int32_t AttackCounter = 0;
    engine::Vec3 HPBarPositionA{}, HPBarPositionB{}, HPBarLerp{};
    engine::Vec3 OriginalPosition{};
    engine::ComponentRef<engine::Rigidbody2D> body;
    engine::ObjectRef MainCameraObject;
    float shownHP = std::numeric_limits<float>::quiet_NaN();
    float shownMaxHP = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game
