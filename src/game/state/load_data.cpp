/*
 * Runs once as the component awakes: finds the game state, keeps a reference to its object and
 * calls Load; without one it stops.
 */
#include "game/state/load_data.hpp"

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void LoadData::awake() {
    GameManager* gm = findGameManager(*this);
    if (!gm) return;
    gameManager = &gm->gameObject();
    gm->Load();
    engine::logDebug("讀取完成...理論上啦");
}

namespace {
const auto reg = engine::registerComponent<LoadData>("LoadData");
}

}  // namespace game
