#pragma once
// A flier that closes in on the player along both axes once the player is within FindDistance
// on x (so one far above or below still comes). Drawn facing left at 0.7 of its sprite's size:
// its facing scale is (+-0.7, 0.7). It has no hit flash and is not pushed by bullets, and
// hazards leave it alone: it flies over water and spikes.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class Enemy002 : public engine::Component {
public:
    engine::ObjectRef Player;
    bool FindPlayer = false;
    float Speed = 0;  // world units per second along x; 0.8 of it along y
    float HP = 0;
    float BulletDamage = 0;
    float FindDistance = 0;  // world units, on x only
    engine::TemplateRef DeathEffect;
    engine::TemplateRef Deadbody;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyPattern;
    void MoveToPlayer();

    bool AddKillMonsters = false;
    float DistanceX = 0;
};

}  // namespace game
