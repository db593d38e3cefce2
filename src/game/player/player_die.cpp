/*
 * Shows the death picture facing the way the player faced. The facing is read from the
 * PlayerController once in awake, update then mirrors the picture for a left-facing death, and an
 * animation event ends it through AnimationEnd. The picture is reached through a reference that is
 * checked before each use.
 */
#include "game/player/player_die.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"

namespace game {

void PlayerDie::awake() {
    engine::GameObject* root = world().find("Player_root");
    auto* player = root ? root->getComponent<PlayerController>() : nullptr;
    if (!player) return reportSceneFault(*this, "PlayerDie.awake", "no active \"Player_root\" with a PlayerController");
    PlayerLookRight = player->PlayerLookRight;
}

void PlayerDie::update() {
    if (PlayerLookRight) return;
    engine::GameObject* picture = PlayerDieObject.get();
    if (!picture) return reportSceneFault(*this, "PlayerDie.update", "the reference \"PlayerDieObject\" is missing");
    // A negative x mirrors the picture: PlayerScale 2 gives (-2, 2, 0). A right-facing death
    // returns earlier and keeps the scale it was created with.
    picture->transform().setLocalScale({-PlayerScale, PlayerScale, 0});
}

void PlayerDie::AnimationEnd() {
    engine::GameObject* picture = PlayerDieObject.get();
    if (!picture) return reportSceneFault(*this, "PlayerDie.AnimationEnd", "the reference \"PlayerDieObject\" is missing");
    world().destroy(picture);
}

// AnimationEnd is reached only through the registry, by the death animation's event.
struct PlayerDieRegistration {
    // Lives in the befriended struct because AnimationEnd is private and could not be named at
    // namespace scope.
    static engine::TypeBuilder<PlayerDie> make() {
        return engine::registerComponent<PlayerDie>("PlayerDie")
            .field<&PlayerDie::PlayerScale>("PlayerScale")
            .field<&PlayerDie::PlayerDieObject>("PlayerDieObject")
            .op<&PlayerDie::AnimationEnd>("AnimationEnd");
    }
};
static const auto reg = PlayerDieRegistration::make();

}  // namespace game
