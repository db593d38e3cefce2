// The way a new player goes from stage 1 to stage 13: each stage cleared as the newest one
// unlocked raises the unlock progress by one and saves it, and the clear screen's next button
// loads the next stage scene, whose player controller carries the next stage number. The stage
// scenes that are built are played as they are; the ones not built yet stand in as bare stages
// on the real StageCommon template, named and numbered by the naming rule, so the chain is
// tested as far as the scenes exist and by the rule beyond them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/player/player_controller.hpp"
#include "game/stage/bgm_controller.hpp"
#include "game/state/game_manager.hpp"
#include "stage_ui_fixture.hpp"
#include "support/temp_assets.hpp"

namespace {

constexpr int kLastStage = 13;

// A bare stage: the real stage furniture, a player with this stage's name and number, and on a
// boss stage the boss music object that its clear jingle plays on.
std::string standInStage(int stage) {
    const int s = 150 + 40 * stage;
    const std::string bossMusic =
        stage % 3 == 0 ? R"({"name": "BossBGM", "components": [{"type": "AudioSource", "clip": "music_boss"}]}, )" : "";
    return R"({"objects": [)" + bossMusic + R"({"name": "GameManager", "template": "StageGameManager"},
        {"name": "StageCommon", "template": "StageCommon", "overrides": {"Player_root": {"components": [
        {"type": "PlayerController", "StageName": ")" +
           game::stageSceneName(stage) + R"(", "StageID": )" + std::to_string(stage) +
           R"(, "MonstersAmount": 1, "ClearTimeS": 60, "ClearTimeA": 90, "RankSBonus": )" + std::to_string(s) +
           R"(, "GameStartCountDownSec": 3, "CountDownSec": 2, "ClearCountDownSec": 3}]}}}]})";
}

// The stages built so far: an unbroken run from stage 1, since the next button of a stage
// whose successor is missing can only show "still being built".
std::vector<int> builtStages() {
    std::vector<int> built;
    for (int n = 1; n <= 24 && engine::World::sceneExists(game::stageSceneName(n)); ++n) built.push_back(n);
    return built;
}

class UnlockChain : public stage_ui_test::StageUiTest {
protected:
    // A boss is defeated only after the runner passed the boss music switch, which shows the
    // hidden "BossBGM" that the boss stage's clear jingle plays on: stand in it until it shows.
    void walkIntoTheBossMusic() {
        for (const auto& o : w().objects()) {
            if (!o->activeInHierarchy() || !o->getComponent<game::BGMController>()) continue;
            p->transform().setPosition(o->transform().position() + engine::Vec3{0, 0.7f, 0});
            stepUntil([&] { return visible("BossBGM"); }, 400);
            EXPECT_TRUE(visible("BossBGM")) << "the switch shows the boss music";
            return;
        }
    }
};

TEST_F(UnlockChain, EveryStageBuiltHasItsPredecessorBuilt) {
    const std::vector<int> built = builtStages();
    ASSERT_GE(built.size(), 3u) << "the meadow's three stages";
    for (int n = static_cast<int>(built.size()) + 1; n <= 24; ++n) {
        EXPECT_FALSE(engine::World::sceneExists(game::stageSceneName(n)))
            << game::stageSceneName(n) << " is built but " << game::stageSceneName(static_cast<int>(built.size()) + 1)
            << " is not: the next buttons cannot reach it";
    }
}

TEST_F(UnlockChain, FromStage1To13ThroughTheNextButton) {
    const std::vector<int> built = builtStages();
    const std::string real = engine::assetRoot();
    testing_support::TempAssets assets("unlock_chain");
    for (const auto& f : std::filesystem::recursive_directory_iterator(real)) {
        if (!f.is_regular_file()) continue;
        assets.write(std::filesystem::relative(f.path(), real).string(), store_test::readBytes(f.path().string()));
    }
    for (int n = static_cast<int>(built.size()) + 1; n <= kLastStage; ++n) {
        assets.write("scenes/" + game::stageSceneName(n) + ".json", standInStage(n));
    }

    engine::LogCapture log;
    saved("GameSetting_ShowStoryDialog", 0);
    saved("GameSetting_Language", 0);
    loadScene("Stage001");
    for (int n = 1; n < kLastStage; ++n) {
        SCOPED_TRACE(game::stageSceneName(n) + (n <= static_cast<int>(built.size()) ? " (built)" : " (stand-in)"));
        ASSERT_EQ(w().activeSceneName(), game::stageSceneName(n));
        bind();
        EXPECT_EQ(p->StageID, n);
        EXPECT_EQ(p->StageName, game::stageSceneName(n));
        EXPECT_EQ(gm->unlockID, n) << "the newest stage unlocked";
        stepUntil([&] { return p->GameStart; });
        walkIntoTheBossMusic();
        // The interstitial after a clear is another test's business; keep it away from the chain.
        gm->ADCounter = 6;
        p->StageClear();
        EXPECT_EQ(gm->unlockID, n) << "the unlock waits for the clear countdown";
        stepUntil([&] { return visible("ButtonNext"); }, 400);
        ASSERT_TRUE(visible("ButtonNext"));
        EXPECT_EQ(gm->unlockID, n + 1);
        EXPECT_EQ(engine::saveStore().getInt("playerUnlockID"), n + 1) << "saved with the records";
        EXPECT_NE(engine::saveStore().getString("playerStageRankRecord_" + std::to_string(n)), "");
        tap("ButtonNext");
        stepUntil([&] { return w().activeSceneName() != game::stageSceneName(n); }, 120);
    }
    ASSERT_EQ(w().activeSceneName(), game::stageSceneName(kLastStage));
    bind();
    EXPECT_EQ(p->StageID, kLastStage);
    EXPECT_EQ(gm->unlockID, kLastStage);
    EXPECT_EQ(engine::saveStore().getInt("playerUnlockID"), kLastStage);
    EXPECT_EQ(engine::saveStore().getString("playerStageRankRecord_" + std::to_string(kLastStage)), "");
    stepUntil([&] { return p->GameStart; });
    EXPECT_EQ(gm->PlayedPageIndex, (kLastStage - 1) / 3);
    for (const engine::LogEntry& e : log.entries()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    EXPECT_EQ(log.countContaining("更新記錄"), kLastStage - 1) << "the records are saved once per clear";
}

}  // namespace
