#pragma once
// The rock Boss005 raises from the quarry floor: a breakable block (tagged "Box" in its
// template, so the runner stands on it and bullets and falling rocks stop at it). Each player
// bullet wears it down by the player's BulletDamage as it was when the rock rose, with a
// flash; an enemy body (the golem running into it), an energy burst or the stage-clear sweep
// breaks it at once, without a flash. Broken, it leaves its break effect and its debris. It
// lives on its own: rocks left when the boss falls or resets stay until something breaks them.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Boss005RockBox : public engine::Component {
public:
    engine::ObjectRef Player;  // "Player_root", found when created
    float HP = 0;
    float BulletDamage = 0;  // the player's, copied once when created
    engine::TemplateRef DeathEffect;
    float DeadEffectScale = 1;
    engine::TemplateRef Deadbody;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    engine::ComponentRef<engine::SpriteRenderer> ObjectRenderer;
    bool isHit = false;
    float HitEffectTimer = 0;
};

}  // namespace game
