#pragma once
// A lock-on dasher: while the player is noticed it waits IdleTimer seconds, then locks on for
// LockTime seconds (facing the player, the locking animation, LockingSound at the start), puts
// LockingMark where the player is at the end of the lock, and dashes to that mark straight
// through the air (x at Speed, y at 0.8 x Speed), then waits IdleTime again. A lock or a dash,
// once begun, runs to its end wherever the player goes. The death is tested right after each
// damage, in the contact handler; the frame step never tests it.
//
// The mark is an object of the stage, not of the dasher: it stays where it was put until the
// next lock.
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy009 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // dash speed along x, world units per second
    float HP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::ObjectRef LockingMark;
    engine::SoundRef LockingSound;
    engine::SoundRef DashSound;
    float IdleTime = 0;   // seconds of noticed waiting between dashes
    float IdleTimer = 0;  // seconds of waiting left; the designer value is the first wait
    float LockTime = 0;   // seconds of a lock-on
    float LockTimer = 0;  // seconds of the lock-on left
    bool isLocking = false;
    bool isDash = false;
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyPattern;
    void Locking();
    void MoveToLockingMark();
    void ifHP0();
    void setPhase(bool idle, bool locking, bool dash);

    float HitEffectTimer = 0;
    bool isHit = false;

public:
    engine::ComponentRef<engine::Animator> EnemyAnimator;

private:
    engine::ComponentRef<engine::AudioSource> AS;  // its own object's, taken at creation
    float DistanceX = 0;
    bool AddKillMonsters = false;

public:
    float HitBack = 0;  // world units per bullet hit
};

}  // namespace game
