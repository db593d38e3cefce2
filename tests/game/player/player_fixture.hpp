/*
 * Builds a stage as JSON text, loads it into a fresh world and gives tests short helpers to step
 * it and read the result. StageOptions supplies fragments that stageScene() splices into the text,
 * load() turns that into a world and looks up the player and the game manager, and loadAndStart()
 * also runs the opening frames. The helpers work on the current world, so a load must come first.
 * Save data goes to a temporary directory that lives as long as the test, while the world is
 * replaced at each load.
 */
#pragma once
// A small stage for the player's tests: the game state, the camera, a floor from x -50 to 50
// with its top at y 0, the respawn point, every interface object the player refers to, and
// the player from the real "Player" template standing at x 0. Stand-ins for the advert
// controllers are plain objects without the advert components, so calls to them are skipped
// and show up as logged faults.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/anim_parse.hpp"
#include "engine/anim/animator.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/platform/paths.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "engine/ui/text.hpp"
#include "game/player/player_controller.hpp"
#include "game/state/game_manager.hpp"
#include "support/fixture.hpp"

namespace player_test {

// The strings are raw JSON pasted into the scene unchecked. Each one follows an existing member or
// object, so a non-empty value must begin with a comma, and an empty one adds nothing. Tests fill
// the struct by position, so the order of the fields matters.
struct StageOptions {
    std::string gameManagerFields;  // ", \"PlayerDoubleJumpSkillLV\": 1"
    std::string playerFields;       // ", \"StageID\": 4"
    std::string extraObjects;       // ", {\"name\": ...}"
    // Only x can be chosen. The height is fixed at 0.7, which is where the player stands on the
    // floor.
    float playerX = 0;
};

// Joins fixed text with the options in scene order: fields of the game manager, the player's x,
// fields of the player, then further objects at the end of the list. The player's fields name
// other objects by path, such as UI/FailUI/Continue, so renaming or moving an object in the scene
// means changing its path there too.
inline std::string stageScene(const StageOptions& o) {
    return std::string(R"({"objects": [
  {"name": "GameManager", "components": [{"type": "GameManager", "ADCounter": 100)") + o.gameManagerFields + R"(}]},
  {"name": "Main Camera", "position": [0, 1, -10],
   "components": [{"type": "Camera", "fieldOfView": 62}, {"type": "CameraController", "Player": "Player_root"}]},
  {"name": "RespawnPoint", "position": [-3, 0.7]},
  {"name": "Floor", "layer": "Ground", "position": [0, -0.5], "components": [{"type": "BoxCollider2D", "size": [100, 1]}]},
  {"name": "BGM", "components": [{"type": "AudioSource", "playOnAwake": false}]},
  {"name": "BossBGM", "components": [{"type": "AudioSource", "playOnAwake": false}]},
  {"name": "HurtRed", "components": [{"type": "Image"}, {"type": "Animator", "controller": "player_hurt_red"}]},
  {"name": "ClearBulletBox", "tag": "ClearBulletBox", "active": false},
  {"name": "ADBanner"},
  {"name": "ContinueVideo"},
  {"name": "UI", "children": [
    {"name": "StageTimeText", "components": [{"type": "Text"}]},
    {"name": "HPText", "components": [{"type": "Text"}]},
    {"name": "HPBar"},
    {"name": "ADCounterText", "components": [{"type": "Text"}]},
    {"name": "Buttons", "active": false},
    {"name": "BackJumpButton"}, {"name": "SprintButton"}, {"name": "AutoShootButton"},
    {"name": "EnergyBurstButton"},
    {"name": "EnergyBurstChanceText", "components": [{"type": "Text"}]},
    {"name": "PauseUI", "active": false},
    {"name": "FailUI", "active": false, "children": [
      {"name": "Continue", "active": false}, {"name": "Replay"}, {"name": "CheckedReplay", "active": false}]},
    {"name": "Result", "children": [
      {"name": "ClearUI", "active": false},
      {"name": "RankS", "active": false}, {"name": "RankA", "active": false},
      {"name": "RankB", "active": false}, {"name": "RankC", "active": false},
      {"name": "NewRecord", "active": false},
      {"name": "ClearTime", "active": false, "components": [{"type": "Text"}]},
      {"name": "DeathTimes", "active": false, "components": [{"type": "Text"}]},
      {"name": "KillMonsters", "active": false, "components": [{"type": "Text"}]},
      {"name": "RemainingHP", "active": false, "components": [{"type": "Text"}]},
      {"name": "Score", "active": false, "components": [{"type": "Text"}]},
      {"name": "RankBonusText", "components": [{"type": "Text"}]},
      {"name": "ClearButton", "active": false}]}]},
  {"name": "Player_root", "template": "Player", "position": [)" +
           std::to_string(o.playerX) + R"(, 0.7],
   "components": [{"type": "PlayerController",
     "StageName": "Stage004", "StageID": 4, "GameStartCountDownSec": 0.5, "CountDownSec": 1, "ClearCountDownSec": 2,
     "StageTimeText": "UI/StageTimeText", "HPText": "UI/HPText", "HPBar": "UI/HPBar",
     "HurtRedAnimator": "HurtRed",
     "RankImageS": "UI/Result/RankS", "RankImageA": "UI/Result/RankA",
     "RankImageB": "UI/Result/RankB", "RankImageC": "UI/Result/RankC", "NewRecordImage": "UI/Result/NewRecord",
     "ClearTimeTextObject": "UI/Result/ClearTime", "ClearTimeText": "UI/Result/ClearTime",
     "DeathTimesTextObject": "UI/Result/DeathTimes", "DeathTimesText": "UI/Result/DeathTimes",
     "KillMonstersTextObject": "UI/Result/KillMonsters", "KillMonstersText": "UI/Result/KillMonsters",
     "RemainingHPTextObject": "UI/Result/RemainingHP", "RemainingHPText": "UI/Result/RemainingHP",
     "StageRankScoreTextObject": "UI/Result/Score", "StageRankScoreText": "UI/Result/Score",
     "RankBonusText": "UI/Result/RankBonusText",
     "ButtonUIObject": "UI/Buttons", "ButtonContinueObject": "UI/FailUI/Continue",
     "ButtonReplayObject": "UI/FailUI/Replay", "ButtonCheckedReplayObject": "UI/FailUI/CheckedReplay",
     "ClearButton": "UI/Result/ClearButton", "ClearUI": "UI/Result/ClearUI",
     "BackJumpButton": "UI/BackJumpButton", "SprintButton": "UI/SprintButton",
     "AutoShootButton": "UI/AutoShootButton", "EnergyBurstButton": "UI/EnergyBurstButton",
     "EnergyBurstChanceText": "UI/EnergyBurstChanceText",
     "ClearBulletBox": "ClearBulletBox", "ADBannerController": "ADBanner",
     "ContinueRewardVideoControllerObject": "ContinueVideo", "ADCounterText": "UI/ADCounterText",
     "PauseUI": "UI/PauseUI", "FailUI": "UI/FailUI")" +
           o.playerFields + R"(}]})" + o.extraObjects + "\n]}";
}

// Owns one world at a time. Pointers to objects, including p and gm, belong to that world and
// become invalid at the next load, so a table test has to fetch its objects again in each row.
class PlayerStageTest : public ::testing::Test {
protected:
    // The directory is redirected before the store is reopened, so the store opens in the
    // temporary directory and not in the player's real save location. Later loads do not reopen
    // it, so saved data carries over between loads in one test.
    void SetUp() override {
        engine::setSaveDirOverride(saveDir.path());
        engine::reopenSaveStore();
        engine::clearFaultMemory();
    }
    // Closes the store while its directory still exists: saveDir is destroyed with the other
    // members, after this has run. The override is lifted last.
    void TearDown() override {
        engine::saveStore().close();
        engine::setSaveDirOverride("");
    }

    // Loads the stage and runs frames until the start countdown is over and the player stands.
    // Each load starts a new world, so one test can run a table of stages.
    void load(const StageOptions& o = {}) {
        // Destroys the old world before the new one is built. Assigning over it would construct
        // the new world first, and two would exist for a moment.
        world_.reset();
        engine::clearFaultMemory();
        world_ = std::make_unique<testing_support::TestWorld>();
        w().load(stageScene(o));
        p = obj("Player_root")->getComponent<game::PlayerController>();
        gm = obj("GameManager")->getComponent<game::GameManager>();
        // The fatal checks need a function that returns void, so the loaders hand over their
        // results through p and gm.
        ASSERT_NE(p, nullptr);
        ASSERT_NE(gm, nullptr);
    }
    void loadAndStart(const StageOptions& o = {}) {
        load(o);
        // The countdown is set to 0.5 s, about 30 frames, so the limit of 120 is only there to end
        // the loop if the game never starts. The ten frames after it let the player settle on the
        // floor.
        for (int i = 0; i < 120 && !p->GameStart; ++i) w().step();
        w().step(10);
        ASSERT_TRUE(p->GameStart);
    }

    // Splits the path at its first slash. UI/FailUI/Continue looks up UI among the top-level
    // names, inactive ones included, and then FailUI/Continue below it. A path without a slash is
    // the object itself, and a missing root gives null.
    engine::GameObject* obj(const std::string& path) {
        std::string first = path.substr(0, path.find('/'));
        engine::GameObject* root = w().findIncludingInactive(first);
        if (!root) return nullptr;
        return first == path ? root : root->transform().find(path.substr(first.size() + 1));
    }
    // Reads the object's own flag and ignores its parents, so a button inside a closed window can
    // count as shown. A missing object counts as not shown.
    bool shown(const std::string& path) {
        engine::GameObject* go = obj(path);
        return go && go->activeSelf();
    }
    std::string text(const std::string& path) {
        engine::GameObject* go = obj(path);
        auto* t = go ? go->getComponent<engine::Text>() : nullptr;
        // The marker keeps a missing object or component apart from a text that is empty.
        return t ? t->text : "<no text>";
    }
    engine::Vec3 playerPos() { return p->transform().position(); }
    engine::Rigidbody2D& body() { return *p->getComponent<engine::Rigidbody2D>(); }
    // Frames until `done` holds, at most `limit`; returns the frames run.
    template <class F>
    int stepUntil(F done, int limit = 600) {
        int n = 0;
        while (!done() && n < limit) {
            w().step();
            ++n;
        }
        return n;
    }
    int countNamed(const std::string& name) {
        int n = 0;
        // Objects marked as destroyed may still be in the list, so they are left out of the count.
        for (const auto& o : w().objects()) n += (o->name() == name && !o->isDestroyed()) ? 1 : 0;
        return n;
    }

    // One-shots of `clip` played so far, with their volume factors.
    std::vector<float> oneShots(const std::string& clip) {
        std::vector<float> out;
        auto* audio = w().subsystem<engine::AudioSystem>();
        engine::SilentAudioBackend* silent = audio ? audio->silent() : nullptr;
        if (!silent) return out;
        for (const auto& r : silent->recordsOf(engine::AudioEventKind::OneShot, clip)) out.push_back(r.volumeScale);
        return out;
    }

    // Times the clip was started as a source's own sound.
    int plays(const std::string& clip) {
        auto* audio = w().subsystem<engine::AudioSystem>();
        engine::SilentAudioBackend* silent = audio ? audio->silent() : nullptr;
        return silent ? static_cast<int>(silent->recordsOf(engine::AudioEventKind::Play, clip).size()) : 0;
    }

    // Valid only after a load, since there is no world before it.
    testing_support::TestWorld& w() { return *world_; }

    // Declared before the world so that it is destroyed after it: members go in reverse order, and
    // the directory outlasts the world.
    store_test::TempDir saveDir;
    std::unique_ptr<testing_support::TestWorld> world_;
    // Not owned. Set by load() and valid until the next one.
    game::PlayerController* p = nullptr;
    game::GameManager* gm = nullptr;
};

}  // namespace player_test
