#pragma once
// The homing bullet of EnemyBullet006 that also speeds up: before each move, while BulletSpeed
// is at most BulletSpeedMAX, it grows by BulletAcceleration per second. It may end one step
// above the top speed and stays there.
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class EnemyBullet014 : public engine::Component {
public:
    std::string Infomation;  // a note for the level designer; nothing reads it
    float BulletSpeed = 0;   // current speed; the designer value is the launch speed
    float BulletSpeedMAX = 0;
    float BulletAcceleration = 0;  // world units per second per second
    float AliveTime = 0;
    float TrackTime = 0;
    float TrackSpeed = 0;
    engine::TemplateRef HitEffect001;
    engine::TemplateRef DestroyEffect;

    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    friend struct EnemyProjectile;
    float Timer = 0;
    float TrackTimer = 0;
    bool isHit = false;
    engine::ObjectRef Player;
};

}  // namespace game
