#pragma once
// The first boss: a fixed turret with two shots on their own periods, a ball dropped from
// below the muzzle and a laser aimed at the player. It runs the boss frame (boss_frame.hpp)
// with its departures: a longer hit flash, an away timer of its own name (ResetTimer) that
// also zeroes the attack timers, one unmirrored death effect, and the defeat at the end of
// the frame, after the attacks. It has no animation logic.
#include <cstdint>
#include <limits>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/math.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/text.hpp"

namespace game {

class Boss001 : public engine::Component {
public:
    engine::ObjectRef Dialog;  // for the level designer; the boss does not read it
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // not read
    float HP = 0;
    float MaxHP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;  // not read
    float AttackTime = 0;    // seconds between ball shots
    float AttackTime2 = 0;   // seconds between laser shots
    engine::TemplateRef BulletObject;   // the ball shot
    engine::TemplateRef BulletObject2;  // the laser shot
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    float BattleStartTime = 0;  // seconds of discovery before the turret can be hurt or fires
    engine::SoundRef LaserShoot;
    engine::SoundRef BallShoot;
    engine::ComponentRef<engine::Text> HPText;
    engine::ObjectRef HPBar;
    engine::ComponentRef<engine::SpriteRenderer> BossRenderer;
    engine::ObjectRef ChargeEffect;  // shown by the body animation; the boss does not read it

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct BossFrame;
    void BallShot();
    void LaserShot();

    bool AddKillMonsters = false;
    float HitEffectTimer = 0;
    bool isHit = false;
    float Timer = 0;   // ball shot timer
    float Timer2 = 0;  // laser shot timer
    float FindPlayerTimer = 0;
    float ResetTimer = 0;  // time away
    engine::Vec3 HPBarPositionA{}, HPBarPositionB{}, HPBarLerp{};
    float shownHP = std::numeric_limits<float>::quiet_NaN();
    float shownMaxHP = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace game
