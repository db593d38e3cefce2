#pragma once
// Remembers the parent the player object had when it was created, so that the player's death
// and the moving platform can put it back there after riding a platform.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class TransformState : public engine::Component {
public:
    engine::GameObject* OriginalParent() const { return originalParent_.get(); }
    void setOriginalParent(engine::GameObject* parent) { originalParent_ = parent; }

    void awake() override;

private:
    engine::ObjectRef originalParent_;
};

}  // namespace game
