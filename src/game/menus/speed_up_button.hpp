#pragma once
// Game-speed buttons: SpeedUp runs the game at SpeedUpX times, Speed1 at normal speed.
#include "engine/core/component.hpp"

namespace game {

class SpeedUpButton : public engine::Component {
public:
    float SpeedUpX = 1;  // the fast time scale

    void SpeedUp();
    void Speed1();
};

}  // namespace game
