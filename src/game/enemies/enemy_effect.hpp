#pragma once
// A short-lived effect of the enemies (death puff, bullet spark): its animation draws it, this
// removes its object AliveTime seconds after creation so no effect outlives its look.
#include "engine/core/component.hpp"

namespace game {

class EnemyEffect : public engine::Component {
public:
    float AliveTime = 0;  // seconds; 0 or less removes it at its first frame step

    void update() override;

private:
    float Timer = 0;
};

}  // namespace game
