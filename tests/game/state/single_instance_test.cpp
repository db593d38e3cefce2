/*
 * Checks that one GameManager lives on across scene loads. The first one loaded has its object
 * renamed to GameManager and keeps its fields; one that arrives with a later scene is removed, and
 * the log names its scene and object. A new TestWorld starts over and keeps its own first
 * GameManager.
 */
#include <gtest/gtest.h>

#include "game_state_fixture.hpp"

using game::GameManager;
using state_test::GameStateTest;
using testing_support::TestWorld;

TEST_F(GameStateTest, TheFirstGameManagerBecomesTheInstanceAndSurvivesSceneLoads) {
    TestWorld w;
    w.loadSceneText("LogoPage", R"({"objects": [
      {"name": "State", "components": [{"type": "GameManager", "PlayerCoins": 5}]}]})");
    engine::GameObject* go = w.find("GameManager");
    ASSERT_NE(go, nullptr);  // renamed from "State"
    GameManager* first = go->getComponent<GameManager>();
    ASSERT_NE(first, nullptr);
    first->unlockID = 4;
    w.step();

    engine::LogCapture logs;
    w.loadSceneText("StartMenu", R"json({"objects": [
      {"name": "Menu"},
      {"name": "GameManager (1)", "components": [{"type": "GameManager", "PlayerCoins": 999}]}]})json");
    EXPECT_EQ(logs.countContaining("刪除場景StartMenu的GameManager (1)"), 1);
    // The removal is logged by the end of the load; the objects are counted only after one more
    // frame.
    w.step();
    std::vector<GameManager*> all;
    for (const auto& o : w.objects()) {
        if (GameManager* gm = o->getComponent<GameManager>()) all.push_back(gm);
    }
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], first);
    EXPECT_EQ(w.find("GameManager")->getComponent<GameManager>(), first);
    // The 5 came with the first scene and the 4 was set by hand after it; the 999 of the second
    // scene must leave no trace.
    EXPECT_EQ(first->PlayerCoins, 5);
    EXPECT_EQ(first->unlockID, 4);
    EXPECT_EQ(w.find("GameManager (1)"), nullptr);
    EXPECT_NE(w.find("Menu"), nullptr);

    // And again in a third scene, the same object carries on.
    w.loadSceneText("StageSelect", R"({"objects": [{"name": "GameManager", "components": [{"type": "GameManager"}]}]})");
    w.step();
    EXPECT_EQ(w.find("GameManager")->getComponent<GameManager>(), first);
    EXPECT_EQ(logs.countContaining("刪除場景StageSelect的GameManager"), 1);
}

TEST_F(GameStateTest, ANewRunStartsWithoutAnInstanceFromTheRunBefore) {
    {
        // The inner scope destroys this world before the next one is made.
        TestWorld w;
        sceneWithGameManager(w);
    }
    engine::LogCapture logs;
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w);
    w.step();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(w.find("GameManager")->getComponent<GameManager>(), gm);
    EXPECT_FALSE(logs.contains("刪除場景"));
}
