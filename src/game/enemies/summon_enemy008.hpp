#pragma once
// The hopper a boss summons: Enemy008 in every step but three. It keeps no DistanceX (it
// measures the same way), its death is no kill for the stage rank (a summon is not one of the
// stage's enemies), and "ClearBulletBox", switched on around the player at death and clear,
// ends it like a hazard, so summons do not outlive the fight.
#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class SummonEnemy008 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // horizontal speed of a leap; it rises at 3 times that
    float HP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;  // world units, on x only
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyPattern;
    void MoveToPlayer();
    void LandingCheck();

    float HitEffectTimer = 0;
    bool isHit = false;

public:
    engine::ComponentRef<engine::Animator> EnemyAnimator;

private:
    bool AddKillMonsters = false;

public:
    float JumpTime = 0;   // seconds between leaps
    float JumpTimer = 0;  // seconds to the next leap; its designer value delays the first
    engine::ObjectRef groundCheck;  // point at its feet
    float distance = 0;             // length of the two ground test lines
    float FloorDistance = 0;        // offset of the lines to each side of groundCheck
    bool grounded = false;
    engine::LayerMask groundLayer;
    engine::LayerMask BoxLayer;
    float HitBack = 0;
};

}  // namespace game
