#pragma once
// A motionless damage area (the blast of an exploding enemy, for one): it lasts AliveTime
// seconds and vanishes, without an effect, when it touches the player. Nothing else stops it.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class EnemyBullet012 : public engine::Component {
public:
    std::string Infomation;  // a note for the level designer; nothing reads it
    float AliveTime = 0;     // seconds

    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    float Timer = 0;
    bool isHit = false;
};

}  // namespace game
