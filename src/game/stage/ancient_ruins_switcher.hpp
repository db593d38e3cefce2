#pragma once
// A switch set off by a player bullet of one exact rotation: type 0 waits for a rotation whose
// quaternion z component is exactly 0 (a bullet fired to the right from an unturned muzzle),
// type 1 for exactly -1. It then shows its pressed look, sets the trigger "isTrigger" on the
// mechanism's animator (a gate opens) and removes itself. Every other bullet passes.
#include <cstdint>

#include "engine/anim/animator.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class AncientRuins_Switcher : public engine::Component {
public:
    engine::ObjectRef TriggeredSwitcher;  // the pressed look
    std::int32_t Type = 0;
    engine::ComponentRef<engine::Animator> TargetAnimator;

    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
