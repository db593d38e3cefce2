#pragma once
// A walker that patrols: it never looks for the player, walks in the direction the sign of its
// Speed gives (positive walks left) and turns back at every wall. The wall test runs through
// WallCheck, a child point in front of it that mirrors with it, so a turn tests the other side
// and the wall just left is not found again. Drawn facing left; x scale -1 faces it right.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy005 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;  // not used: it patrols whatever the player does
    float Speed = 0;          // signed, world units per second: positive walks left
    float HP = 0;
    float BulletDamage = 0;
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyPattern;
    void Run();
    void BlockedCheck();

    float HitEffectTimer = 0;
    bool isHit = false;
    bool AddKillMonsters = false;
    bool LookRight = false;
    bool blocked = false;

public:
    engine::LayerMask groundLayer;  // what counts as a wall
    engine::ObjectRef WallCheck;    // point in front of it
    float HitBack = 0;
};

}  // namespace game
