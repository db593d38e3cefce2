#pragma once
// A player bullet (tagged "Bullet"): flies along its own x axis, ends on enemies, walls,
// boxes and bullet-clearing areas, and turns at mirrors. Enemies read the player's
// BulletDamage themselves.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class BulletController : public engine::Component {
public:
    float BulletSpeed = 0;
    float AliveTime = 0;
    engine::TemplateRef HitEffect001;
    engine::TemplateRef HitEffect002;
    engine::TemplateRef HitEffect003;
    engine::ObjectRef EffectPoint;

    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    void effect(const engine::TemplateRef& which, const char* field);

    float Timer = 0;
    bool PlayerLookRight = false;
    bool isHit = false;
};

}  // namespace game
