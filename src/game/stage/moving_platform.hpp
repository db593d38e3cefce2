#pragma once
// Carries the player: when a solid contact with the object tagged "Player" begins, the player
// becomes a child of this platform and rides along however the platform moves; when the
// contact ends it goes back under the parent its TransformState remembers.
//
// The platform keeps a scale of 1 (size its sprite and collider instead): a rider takes on its
// parent's scale.
#include "engine/core/component.hpp"

namespace game {

class MovingPlatform : public engine::Component {
public:
    void onCollisionEnter(engine::Collider2D& other) override;
    void onCollisionExit(engine::Collider2D& other) override;
};

}  // namespace game
