#pragma once
// Removes its object when its animation's last event calls RemoveObject: the way short
// effects (hits, bursts, splashes) leave once they have played.
#include "engine/core/component.hpp"

namespace game {

class AnimationEndRemover : public engine::Component {
public:
    void RemoveObject();
};

}  // namespace game
