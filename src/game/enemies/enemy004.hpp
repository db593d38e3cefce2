#pragma once
// A bursting body: it stands where it is put, never looks for the player and only takes
// damage. Each hit flashes, and the end of each flash tints it by the hit points left (the
// redder, the closer to bursting); at death it bursts into eight bullets in the eight world
// directions before its death effect and corpse appear.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Enemy004 : public engine::Component {
public:
    engine::ObjectRef Player;
    float HP = 0;
    float MAXHP = 0;  // full hit points; the tint is HP / MAXHP, so it must be above 0
    float BulletDamage = 0;
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;
    engine::TemplateRef BulletObject;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyPattern;
    void Attack();
    void tintByHealth();

    engine::ComponentRef<engine::SpriteRenderer> EnemyRenderer;  // its own, taken at creation
    float HitEffectTimer = 0;
    bool isHit = false;
    bool AddKillMonsters = false;
};

}  // namespace game
