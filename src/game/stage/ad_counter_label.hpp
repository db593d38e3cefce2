#pragma once
// Writes the advert counter of the game state into the Text on this object when the stage
// starts; from then on the player controller rewrites it at every death (its ADCounterText).
#include "engine/core/component.hpp"

namespace game {

class AdCounterLabel : public engine::Component {
public:
    void start() override;
};

}  // namespace game
