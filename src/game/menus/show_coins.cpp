/*
 * Copies the coin count from the game state into a text label. The game state's object is looked
 * up once on creation, then followed through a handle each frame, so its loss is noticed and
 * reported.
 */
#include "game/menus/show_coins.hpp"

#include "engine/core/format.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void ShowCoins::awake() {
    GameManager* gm = findGameManager(*this);
    GameManagerObject = gm ? &gm->gameObject() : nullptr;
}

void ShowCoins::update() {
    engine::GameObject* go = GameManagerObject.get();
    GameManager* gm = go ? go->getComponent<GameManager>() : nullptr;
    if (!gm) return reportMenuFault(*this, "the game state \"GameManager\" is missing");
    PlayerCoins = gm->PlayerCoins;
    if (!PlayerCoinsText) return reportMenuFault(*this, "the reference \"PlayerCoinsText\" is missing");
    // shown_ starts at INT64_MIN, which no 32-bit coin count can equal, so the first pass writes
    // the label even for 0 coins.
    if (shown_ != PlayerCoins) {
        PlayerCoinsText->text = engine::formatN0(PlayerCoins);
        shown_ = PlayerCoins;
    }
}

namespace {
const auto reg = engine::registerComponent<ShowCoins>("ShowCoins")
                     .field<&ShowCoins::PlayerCoins>("PlayerCoins")
                     .field<&ShowCoins::PlayerCoinsText>("PlayerCoinsText");
}

}  // namespace game
