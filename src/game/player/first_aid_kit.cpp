/*
 * Heals the player once when a collider tagged "Player" touches the kit, then removes the kit. The
 * health lives on the PlayerController of "Player_root", so start finds that object by name and
 * the trigger handler changes its HP directly.
 */
#include "game/player/first_aid_kit.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {

void FirstAidKit::start() {
    Player_root = world().find("Player_root");
    if (!Player_root) reportSceneFault(*this, "FirstAidKit.start", "no active object named \"Player_root\"");
}

// A failed lookup leaves isGet false, so the kit can still be taken on a later contact.
void FirstAidKit::onTriggerEnter(engine::Collider2D& other) {
    if (!other.compareTag("Player") || isGet) return;
    const char* step = "FirstAidKit.onTriggerEnter";
    engine::GameObject* root = Player_root.get();
    auto* player = root ? root->getComponent<PlayerController>() : nullptr;
    if (!player) return reportSceneFault(*this, step, "\"Player_root\" is missing or has no PlayerController");
    // Set before the effect and the removal, so a second contact cannot heal again while the
    // object still exists.
    isGet = true;
    // No cap is applied here: 90 HP plus 30 gives 120 until the player's update brings it down to
    // a MAXHP of 100.
    player->HP += static_cast<float>(RecoverHP);
    if (!Effect.empty()) {
        world().instantiate(Effect, transform().position(), transform().rotation());
    } else {
        reportSceneFault(*this, step, "the template \"Effect\" is not set");
    }
    world().destroy(&gameObject());
}

// isGet is not registered because it is run-time state only.
static const auto reg = engine::registerComponent<FirstAidKit>("FirstAidKit")
                            .field<&FirstAidKit::Player_root>("Player_root")
                            .field<&FirstAidKit::RecoverHP>("RecoverHP")
                            .field<&FirstAidKit::Effect>("Effect");

}  // namespace game
