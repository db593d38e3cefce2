#pragma once
// A homing bullet: flies along its own up direction at BulletSpeed and, during its first
// TrackTime seconds, turns at every frame step by the fraction TrackSpeed of the remaining
// angle toward the player (so the turning rate follows the frame rate). Then it flies straight.
#include <cstdint>
#include <string>

#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class EnemyBullet006 : public engine::Component {
public:
    std::string Infomation;  // a note for the level designer; nothing reads it
    float BulletSpeed = 0;   // world units per second
    float AliveTime = 0;     // seconds
    float TrackTime = 0;     // seconds of homing from creation
    float TrackSpeed = 0;    // 0..1 of the remaining turn per frame step
    engine::TemplateRef HitEffect001;
    engine::TemplateRef DestroyEffect;
    std::int32_t PathType = 0;  // not used by this kind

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
