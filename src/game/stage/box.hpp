#pragma once
// A breakable box (tagged "Box", on the "Box" layer, so the player stands on it and bullets
// stop at it). Each player bullet costs it the player's BulletDamage as it was when the box was
// created and flashes it white; a trap, an enemy bullet or an energy burst breaks it at once.
// Broken, it leaves its death effect and its debris and is removed. Its sprite shows more
// damage as HP falls: frame k of three once HP has lost k thirds of what it started with.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace game {

class Box : public engine::Component {
public:
    engine::ObjectRef Player;  // "Player_root", looked up when created
    float HP = 0;
    float BulletDamage = 0;  // the player's, copied once when created
    engine::TemplateRef DeathEffect;
    float DeadEffectScale = 1;
    engine::TemplateRef Deadbody;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    void showDamage();

    engine::ComponentRef<engine::SpriteRenderer> ObjectRenderer;
    bool isHit = false;
    float HitEffectTimer = 0;
    float startHP_ = 0;
};

}  // namespace game
