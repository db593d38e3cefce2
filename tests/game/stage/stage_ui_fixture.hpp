#pragma once
// The shared stage template on a small course made for the test: a long floor, the real
// "StageCommon" (player, camera, interface and windows) and whatever objects a test adds.
// The interface is used the way a player uses it: named buttons are pressed through the input
// module, as the input scripts of the end-to-end runs do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/paths.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/player/player_controller.hpp"
#include "game/state/game_manager.hpp"
#include "support/fixture.hpp"

namespace stage_ui_test {

struct Course {
    std::string playerFields;  // ", \"GameStartCountDownSec\": 3"
    std::string objects;       // ", {\"name\": ...}"
};

inline std::string courseScene(const Course& c) {
    return std::string(R"({"objects": [
  {"name": "GameManager", "template": "StageGameManager"},
  {"name": "StageCommon", "template": "StageCommon", "overrides": {
    "Player_root": {"position": [0, 0.7], "components": [{"type": "PlayerController",
      "StageName": "Stage001", "StageID": 1, "ClearTimeS": 45, "ClearTimeA": 75, "MonstersAmount": 4,
      "RankSBonus": 190, "RankABonus": 133, "RankBBonus": 86, "RankCBonus": 48,
      "GameStartCountDownSec": 0.5, "CountDownSec": 1, "ClearCountDownSec": 1)") +
           c.playerFields + R"(}]},
    "RespawnPoint": {"position": [0, 0.7]}}},
  {"name": "Floor", "tag": "Wall", "layer": "Ground", "position": [0, -0.5],
   "components": [{"type": "BoxCollider2D", "size": [400, 1]}]})" +
           c.objects + "\n]}";
}

// A trigger box standing on the floor at x: water, a trap or the goal.
inline std::string area(const std::string& name, const std::string& tag, float x) {
    return ", {\"name\": \"" + name + "\", \"tag\": \"" + tag + "\", \"layer\": \"Trigger\", \"position\": [" +
           std::to_string(x) + ", 1], \"components\": [{\"type\": \"BoxCollider2D\", \"isTrigger\": true, \"size\": [1, 2]}]}";
}

class StageUiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::setSaveDirOverride(saveDir.path());
        engine::reopenSaveStore();
        engine::clearFaultMemory();
    }
    void TearDown() override {
        world_.reset();
        engine::saveStore().close();
        engine::setSaveDirOverride("");
    }

    // Values the save store holds when the stage starts (language, upgrade levels).
    void saved(const std::string& key, int value) { engine::saveStore().setInt(key, value); }

    void load(const Course& c = {}) {
        world_.reset();
        engine::clearFaultMemory();
        world_ = std::make_unique<testing_support::TestWorld>();
        engine::UiSystem::ensure(w());
        w().load(courseScene(c));
        bind();
    }
    // The real stage scene, by name (as Replay and the stage buttons load it).
    void loadScene(const std::string& name) {
        world_.reset();
        engine::clearFaultMemory();
        world_ = std::make_unique<testing_support::TestWorld>();
        engine::UiSystem::ensure(w());
        ASSERT_TRUE(w().loadSceneNow(name));
        bind();
    }
    void bind() {
        engine::GameObject* root = w().find("Player_root");
        p = root ? root->getComponent<game::PlayerController>() : nullptr;
        engine::GameObject* state = w().find("GameManager");
        gm = state ? state->getComponent<game::GameManager>() : nullptr;
        ASSERT_NE(p, nullptr);
        ASSERT_NE(gm, nullptr);
    }
    void loadAndStart(const Course& c = {}) {
        load(c);
        stepUntil([&] { return p->GameStart; }, 600);
        ASSERT_TRUE(p->GameStart);
    }

    // Input lines ("down ButtonRight") delivered at the start of the next frame, which is run.
    void input(const std::vector<std::string>& lines) {
        std::string text = "burstrunner-input 1\n";
        const long long next = static_cast<long long>(w().time().frameCount) + 1;
        for (const auto& l : lines) text += std::to_string(next) + " " + l + "\n";
        engine::InputScript s;
        std::vector<std::string> errors;
        ASSERT_TRUE(engine::parseInputScript("test-input.txt", text, s, errors)) << errors.front();
        auto& in = w().ensureSubsystem<engine::InputSystem>();
        in.playScript(std::move(s));
        w().step();
        ASSERT_EQ(in.scriptError(), "");
    }
    void tap(const std::string& button) { input({"click " + button}); }

    template <class F>
    int stepUntil(F done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            w().step();
            ++n;
        }
        return n;
    }

    // An object of the live scene by name, shown or not.
    engine::GameObject* obj(const std::string& name) { return w().findIncludingInactive(name); }
    // Whether the player can see it: it and every parent are shown.
    bool visible(const std::string& name) {
        engine::GameObject* go = obj(name);
        return go && go->activeInHierarchy();
    }
    // The label of an object found by its path under a named object ("ClearUI", "Panel/Title").
    std::string text(const std::string& name, const std::string& child = "") {
        engine::GameObject* go = obj(name);
        if (go && !child.empty()) go = go->transform().find(child);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no text>";
    }

    testing_support::TestWorld& w() { return *world_; }

    store_test::TempDir saveDir;
    std::unique_ptr<testing_support::TestWorld> world_;
    game::PlayerController* p = nullptr;
    game::GameManager* gm = nullptr;
};

}  // namespace stage_ui_test
