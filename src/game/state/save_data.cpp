/*
 * Runs once as the component awakes: finds the game state, keeps a reference to its object and
 * calls Save; without one it stops.
 */
#include "game/state/save_data.hpp"

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void SaveData::awake() {
    GameManager* gm = findGameManager(*this);
    if (!gm) return;
    gameManager = &gm->gameObject();
    gm->Save();
    engine::logDebug("儲存完成...理論上啦");
}

namespace {
const auto reg = engine::registerComponent<SaveData>("SaveData");
}

}  // namespace game
