/*
 * Reacts to bullets whose rotation matches its Type, and ignores all other colliders. A match
 * shows the pressed look, triggers the mechanism and then removes the switch.
 */
#include "game/stage/ancient_ruins_switcher.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void AncientRuins_Switcher::onTriggerEnter(engine::Collider2D& other) {
    if (other.tag() != "Bullet") return;
    // Compared exactly, as the designer's rotations give them.
    const float z = other.gameObject().transform().rotation().z;
    // No tolerance is applied: for Type 1 a z of -0.999 or +1 does not fit, and neither does any
    // Type other than 0 and 1.
    const bool fits = (Type == 0 && z == 0.0f) || (Type == 1 && z == -1.0f);
    if (!fits) return;
    const char* step = "onTriggerEnter";
    StageFurniture::setShown(*this, TriggeredSwitcher, true, "TriggeredSwitcher", step);
    if (engine::Animator* a = TargetAnimator.get()) {
        a->setTrigger("isTrigger");
    } else {
        StageFurniture::fault(*this, step, "the animator \"TargetAnimator\" is missing");
    }
    // Runs even when the animator is missing, so the switch works once at most.
    StageFurniture::removeSelf(*this);
}

static const auto reg = engine::registerComponent<AncientRuins_Switcher>("AncientRuins_Switcher")
                            .field<&AncientRuins_Switcher::TriggeredSwitcher>("TriggeredSwitcher")
                            .field<&AncientRuins_Switcher::Type>("Type")
                            .field<&AncientRuins_Switcher::TargetAnimator>("TargetAnimator");

}  // namespace game
