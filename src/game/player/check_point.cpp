/*
 * Handles the player's touch on a checkpoint. start looks up the respawn point and the player's
 * root once; onTriggerEnter then moves the point, switches the player's buttons, plays the flag
 * animation and the effect, and destroys the checkpoint last. A missing piece skips only its own
 * step, so the checkpoint is used up in any case.
 */
#include "game/player/check_point.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {
namespace {
// `who` and `field` serve only the fault report, which names the player's reference that is
// missing.
void setShown(const engine::ObjectRef& ref, bool on, const engine::Component& who, const char* field) {
    if (engine::GameObject* go = ref.get()) {
        go->setActive(on);
        return;
    }
    reportSceneFault(who, "CheckPoint.onTriggerEnter", std::string("the player's \"") + field + "\" is missing");
}
}  // namespace

// Both objects must be active by now, because the lookup is not repeated at the touch.
void CheckPoint::start() {
    RespawnPoint = world().find("RespawnPoint");
    Player_root = world().find("Player_root");
    if (!RespawnPoint) reportSceneFault(*this, "CheckPoint.start", "no active object named \"RespawnPoint\"");
    if (!Player_root) reportSceneFault(*this, "CheckPoint.start", "no active object named \"Player_root\"");
}

void CheckPoint::onTriggerEnter(engine::Collider2D& other) {
    // The second test stops another contact from running the steps again once the checkpoint has
    // been destroyed.
    if (!other.compareTag("Player") || gameObject().isDestroyed()) return;
    const char* step = "CheckPoint.onTriggerEnter";
    // Only the position is copied; the point keeps its own rotation. A missing point passes
    // without a report here, since start has already looked for it.
    if (engine::GameObject* point = RespawnPoint.get()) point->transform().setPosition(transform().position());
    engine::GameObject* root = Player_root.get();
    // The plain replay button gives way to ButtonCheckedReplayObject, so these two must change
    // together.
    if (auto* player = root ? root->getComponent<PlayerController>() : nullptr) {
        setShown(player->ButtonContinueObject, true, *this, "ButtonContinueObject");
        setShown(player->ButtonReplayObject, false, *this, "ButtonReplayObject");
        setShown(player->ButtonCheckedReplayObject, true, *this, "ButtonCheckedReplayObject");
    } else {
        reportSceneFault(*this, step, "\"Player_root\" is missing or has no PlayerController");
    }
    if (engine::Animator* a = ObjectAnimator.get()) {
        a->setTrigger("GrowUp");
    } else {
        reportSceneFault(*this, step, "the animator \"ObjectAnimator\" is missing");
    }
    if (!Effect.empty()) {
        world().instantiate(Effect, transform().position(), transform().rotation());
    } else {
        reportSceneFault(*this, step, "the template \"Effect\" is not set");
    }
    // Comes after the effect, which still needs this object's position and rotation.
    world().destroy(&gameObject());
}

static const auto reg = engine::registerComponent<CheckPoint>("CheckPoint")
                            .field<&CheckPoint::RespawnPoint>("RespawnPoint")
                            .field<&CheckPoint::ObjectAnimator>("ObjectAnimator")
                            .field<&CheckPoint::Effect>("Effect");

}  // namespace game
