#pragma once
// A temporary save folder per test and small helpers around the game state.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "game/state/game_manager.hpp"
#include "support/fixture.hpp"

namespace state_test {

class GameStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setSaveDirOverride(dir.path());
        engine::reopenSaveStore();
        engine::clearFaultMemory();
    }
    void TearDown() override {
        engine::saveStore().close();
        engine::setSaveDirOverride("");
    }
    std::string savePath() const { return dir.file(engine::kSaveFileName); }

    // Loads a scene holding one GameManager and returns it.
    game::GameManager* sceneWithGameManager(testing_support::TestWorld& w, const std::string& extraFields = "") {
        w.load(R"({"objects": [{"name": "GameManager", "components": [{"type": "GameManager")" + extraFields +
               "}]}]}");
        engine::GameObject* go = w.find("GameManager");
        return go ? go->getComponent<game::GameManager>() : nullptr;
    }

    store_test::TempDir dir;
};

// Every registered field as the registry formats it: a full picture of the state.
// Works for a GameManager outside any object too (through its registered type).
inline std::vector<std::pair<std::string, std::string>> snapshot(const game::GameManager& gm) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& f : engine::ComponentType::of<game::GameManager>().fields) {
        out.emplace_back(f.name, f.ops->format(f.get(&gm)));
    }
    return out;
}

// Distinct values in every saved field, derived from `g` so a test can tell saves apart.
inline void fillSavedFields(game::GameManager& gm, int g) {
    gm.PlayerCoins = 1000 * g + 1;
    gm.PlayerMaxHPLV = g + 2;
    gm.PlayerATKLV = g + 3;
    gm.PlayerHurtTimeLV = g + 4;
    gm.PlayerInvincibleTimeLV = g + 5;
    gm.PlayerSpeedLV = g + 6;
    gm.PlayerDoubleJumpSkillLV = g + 7;
    gm.PlayerBackJumpSkillLV = g + 8;
    gm.PlayerSprintSkillLV = g + 9;
    gm.PlayerAutoShootSkillLV = g + 10;
    gm.PlayerEnergyBurstSkillLV = g + 11;
    gm.unlockID = g + 12;
    gm.PlayedPageIndex = g + 13;
    static const char* kRanks[] = {"S", "A", "B", "C", ""};
    for (int n = 0; n < game::GameManager::kRecordSlots; ++n) {
        gm.stageTimeRecord[n] = 10.0f * g + 0.37f * n + 0.01f;
        gm.stageScoreRecord[n] = 100.0f * g + 3.3f * n;
        gm.stageRankRecord[n] = kRanks[(g + n) % 5];
    }
    gm.GameVolume = 0.01f * static_cast<float>(g % 100);
    gm.Language = g % 2;
    gm.ShowStoryDialog = (g + 1) % 2;
}

}  // namespace state_test
