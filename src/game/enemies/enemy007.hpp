#pragma once
// A three-way turret: it keeps its Muzzle aimed at the player every frame and, while the
// player is within FindDistance on x, fires a fan of three half-size bullets (straight at the
// player and 30 degrees to either side) every AttackTime seconds, with its ChargeEffect shown
// for the last half second before each shot. Its timers run whether or not the player is
// noticed, so a turret that has waited long fires one frame step after noticing the player,
// glowing all the while it waits.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy007 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // only MoveToPlayer uses it
    float HP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;
    float AttackTime = 0;  // seconds between fans
    engine::TemplateRef BulletObject;
    engine::ObjectRef Muzzle;
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::SoundRef FireShoot;
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;
    engine::ObjectRef ChargeEffect;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // Steps toward the player along x without turning. The frame step never runs it.
    void MoveToPlayer();

private:
    friend struct EnemyPattern;
    friend struct EnemyShooting;
    void Attack();

    float HitEffectTimer = 0;
    bool isHit = false;
    bool AddKillMonsters = false;
    float Timer = 0;
    float Timer2 = 0;  // charge timer, advanced and reset with Timer
    float DistanceX = 0;
};

}  // namespace game
