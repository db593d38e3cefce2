#pragma once
// Shows or hides its object by the unlock progress, once, when created. Type 0 hides it while
// unlockID is at most HideCondition (it appears once the player has unlocked beyond that
// stage); Type 1 hides it once unlockID is at least HideCondition. Both include equality, so at
// unlockID == HideCondition either kind is hidden. Any other Type does nothing.
#include <cstdint>

#include "engine/core/component.hpp"

namespace game {

class HideObjectByUnlockID : public engine::Component {
public:
    std::int32_t Type = 0;
    std::int32_t HideCondition = 0;  // a stage number

    void awake() override;

private:
    std::int32_t unlockID = 0;
};

}  // namespace game
