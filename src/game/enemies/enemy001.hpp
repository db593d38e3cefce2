#pragma once
// A walker that chases the player along the ground once the player is within FindDistance on
// x, and the reference form of the enemy pattern (enemy_pattern.hpp). Drawn facing left; a local
// x scale of -1 faces it right, so its object keeps a scale of magnitude 1.
//
// The object carries the trigger collider through which the contact rules run, the tag "Enemy"
// and a DamageValue (what touching it costs the player). The body that stands on the floor is
// the template's business (see assets/templates/Enemy001.json).
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy001 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;  // written by SecurityGuardVisibleRange too
    float Speed = 0;          // world units per second
    float HP = 0;
    float BulletDamage = 0;   // the player's, copied at creation and at every bullet hit
    float FindDistance = 0;   // world units, on x only
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;

    // Creation runs when every object of the scene exists, so the player has its statistics.
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyPattern;
    void MoveToPlayer();

    float HitEffectTimer = 0;
    bool isHit = false;
    float DistanceX = 0;
    bool AddKillMonsters = false;

public:
    float HitBack = 0;  // world units per bullet hit
};

}  // namespace game
