#pragma once
// A chaser that blows itself up. The first time the player is within FindDistance on x it
// starts chasing for good (FindPlayer latches) and its SelfDestructTime counts down while it
// chases; over the last second it glows red, and at zero, or the moment it touches the player,
// it explodes: a blast (the Bullet template, an enemy projectile), the death effect, a kill
// credited although the player did not destroy it, and no corpse. Shot down first, it dies as
// an ordinary enemy. Drawn facing left; x scale -1 faces it right.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy012 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;  // latched: once true it stays true
    float Speed = 0;
    float HP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::TemplateRef Bullet;  // what the explosion leaves: a damage area
    float SelfDestructTime = 0;  // seconds of chasing left; counts down
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;
    // Heard once as the last second of a chase begins, beside the red glow, so a runner who is
    // looking elsewhere still knows to get away. Empty: silent.
    engine::SoundRef FuseSound;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyPattern;
    void MoveToPlayer();
    void Attack();

    float HitEffectTimer = 0;
    bool isHit = false;
    float DistanceX = 0;
    bool AddKillMonsters = false;
    // Set by the explosion. The player's body and feet are two colliders that can touch it in
    // one physics step, and its removal waits for the end of the frame: without this it would
    // go off once per collider, and again in the frame step, each blast hurting the player.
    bool isExploded = false;
    bool fuseHeard = false;

public:
    float HitBack = 0;
};

}  // namespace game
