/*
 * Finds the player once at start, then raises its speed on contact and destroys itself.
 */
#include "game/player/speed_up_item.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {

void SpeedUpItem::start() {
    Player_root = world().find("Player_root");
    if (!Player_root) reportSceneFault(*this, "SpeedUpItem.start", "no active object named \"Player_root\"");
}

void SpeedUpItem::onTriggerEnter(engine::Collider2D& other) {
    // The isDestroyed test ignores further contacts once the item has been used, for instance from
    // a second collider of the player.
    if (!other.compareTag("Player") || gameObject().isDestroyed()) return;
    engine::GameObject* root = Player_root.get();
    auto* player = root ? root->getComponent<PlayerController>() : nullptr;
    if (!player) return reportSceneFault(*this, "SpeedUpItem.onTriggerEnter", "\"Player_root\" is missing or has no PlayerController");
    // Set, not added, so a second item changes nothing. With no player found, the item stays.
    player->speed = 20;
    world().destroy(&gameObject());
}

static const auto reg = engine::registerComponent<SpeedUpItem>("SpeedUpItem")
                            .field<&SpeedUpItem::Player_root>("Player_root");

}  // namespace game
