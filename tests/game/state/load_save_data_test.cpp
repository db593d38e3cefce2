/*
 * Runs small scenes whose LoadData and SaveData components move the game state between the save
 * store and a GameManager while the scene loads. The load case fills the store first; the save
 * case sets fields in the scene and reads the raw file back. The last case has no GameManager and
 * expects a logged fault for each component and an empty file.
 */
#include <gtest/gtest.h>

#include "game_state_fixture.hpp"

using game::GameManager;
using state_test::GameStateTest;
using testing_support::TestWorld;

TEST_F(GameStateTest, ASceneWithLoadDataLoadsTheStoreIntoTheGameState) {
    engine::saveStore().setInt("PlayerCoins", 77);
    engine::saveStore().setInt("playerUnlockID", 6);
    ASSERT_TRUE(engine::saveStore().flush());
    // Reopened after the flush, so the scene gets what reached the file.
    engine::reopenSaveStore();
    engine::LogCapture logs;
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "GameManager", "components": [{"type": "GameManager"}]},
      {"name": "Loader", "components": [{"type": "LoadData"}]}]})");
    GameManager* gm = w.find("GameManager")->getComponent<GameManager>();
    EXPECT_EQ(gm->PlayerCoins, 77);
    EXPECT_EQ(gm->unlockID, 6);
    EXPECT_EQ(gm->Language, 99);
    EXPECT_EQ(logs.countContaining("讀取完成...理論上啦"), 1);
}

TEST_F(GameStateTest, ASceneWithSaveDataWritesTheGameStateToTheFile) {
    engine::LogCapture logs;
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "GameManager", "components": [{"type": "GameManager", "PlayerCoins": 55, "unlockID": 3}]},
      {"name": "Saver", "components": [{"type": "SaveData"}]}]})");
    auto raw = store_test::readRaw(savePath());
    // The scene sets two fields, but a save writes the whole state: adding or dropping a saved
    // field changes this count.
    EXPECT_EQ(raw.size(), 109u);
    EXPECT_EQ(raw["PlayerCoins"].integer, 55);
    EXPECT_EQ(raw["playerUnlockID"].integer, 3);
    EXPECT_EQ(logs.countContaining("儲存完成...理論上啦"), 1);
}

TEST_F(GameStateTest, LoadDataWithoutAGameManagerIsAFaultOfTheSceneNotACrash) {
    engine::LogCapture logs;
    TestWorld w;
    w.loadSceneText("Broken", R"({"objects": [{"name": "Loader", "components": [{"type": "LoadData"}]},
                                          {"name": "Saver", "components": [{"type": "SaveData"}]}]})");
    // Three more frames: the counts of 1 below also show that the fault is not logged again each
    // frame.
    w.step(3);
    EXPECT_EQ(logs.countContaining("scene \"Broken\", object \"Loader\", LoadData: no active object named \"GameManager\""), 1);
    EXPECT_EQ(logs.countContaining("object \"Saver\", SaveData"), 1);
    EXPECT_FALSE(logs.contains("讀取完成"));
    EXPECT_FALSE(logs.contains("儲存完成"));
    EXPECT_TRUE(store_test::readRaw(savePath()).empty());
}
