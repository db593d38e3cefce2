/*
 * Exercises GameManager's coin, volume, reset and record-slot operations, both by direct call and
 * by name through the registry, as a scene's button would reach them. Each test runs in the
 * fixture's own save folder, so raw reads of the save file show what was stored while the fields
 * show what is in memory. Several tests depend on that difference: an operation may change a field
 * without saving it, or clear the file without touching the fields. Tests that need no scene use a
 * bare GameManager.
 */
#include <gtest/gtest.h>

#include "engine/audio/master_volume.hpp"
#include "engine/core/registry.hpp"
#include "game_state_fixture.hpp"

using game::GameManager;
using state_test::GameStateTest;
using testing_support::TestWorld;

namespace {

// Stands in for the interface slider when the widget library is not linked in: same type name,
// same float field, reached only through the registry like the game code does.
class StandInSlider : public engine::Component {
public:
    float value = 0;
};

void ensureSliderType() {
    if (!engine::ComponentType::find("Slider")) {
        engine::registerComponent<StandInSlider>("Slider").field<&StandInSlider::value>("value");
    }
}

}  // namespace

TEST_F(GameStateTest, GiveMeTheMoneyAddsTenThousandInMemoryOnly) {
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w, R"(, "PlayerCoins": 120)");
    gm->Save();
    EXPECT_EQ(w.callOperation(*w.find("GameManager"), "GiveMeTheMoney"), 1);  // as a button calls it
    gm->GiveMeTheMoney();
    // One call by name and one direct call: 120 + 2 * 10000 = 20120.
    EXPECT_EQ(gm->PlayerCoins, 20120);
    EXPECT_EQ(store_test::readRaw(savePath())["PlayerCoins"].integer, 120);
    engine::reopenSaveStore();
    gm->Load();
    EXPECT_EQ(gm->PlayerCoins, 120);  // lost without a Save
}

TEST_F(GameStateTest, CoinsNeverPassTheThirtyTwoBitLimits) {
    struct Case {
        std::int32_t start;
        std::int64_t add;
        std::int32_t want;
    };
    // The rows cover sums just past a limit, a start on the limit, and a plain debt: 100 - 250
    // gives -150, so only the 32-bit range bounds the coins, not zero. With 5 + INT64_MAX even a
    // 64-bit sum would overflow, so addCoins cannot simply add and clamp afterwards.
    const Case cases[] = {
        {INT32_MAX - 5000, 10000, INT32_MAX},
        {INT32_MAX, 10000, INT32_MAX},
        {100, -250, -150},
        {INT32_MIN + 10, -100, INT32_MIN},
        {5, INT64_MAX, INT32_MAX},
        {5, INT64_MIN, INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        GameManager gm;
        gm.PlayerCoins = c.start;
        gm.addCoins(c.add);
        EXPECT_EQ(gm.PlayerCoins, c.want);
    }
    GameManager gm;
    gm.PlayerCoins = INT32_MAX - 1;
    gm.GiveMeTheMoney();
    gm.GiveMeTheMoney();
    EXPECT_EQ(gm.PlayerCoins, INT32_MAX);
}

TEST_F(GameStateTest, ChangeGameVolumeTakesTheValueOfTheVolumeSlider) {
    ensureSliderType();
    // Both the master volume and the scene's GameVolume start at 1, so the 0.35 below can only
    // have come from the slider.
    engine::setMasterVolume(1.0f);
    TestWorld w;
    w.load(R"({"objects": [
      {"name": "GameManager", "components": [{"type": "GameManager", "GameVolume": 1}]},
      {"name": "GameVolumeSlider", "components": [{"type": "Slider", "value": 0.35}]}]})");
    GameManager* gm = w.find("GameManager")->getComponent<GameManager>();
    EXPECT_EQ(w.callOperation(*w.find("GameManager"), "ChangeGameVolume"), 1);
    EXPECT_EQ(gm->GameVolume, 0.35f);
    EXPECT_EQ(engine::masterVolume(), 0.35f);
    EXPECT_TRUE(store_test::readRaw(savePath()).empty());  // nothing saved
}

TEST_F(GameStateTest, ChangeGameVolumeWithoutTheSliderIsAFaultOfTheSceneNotACrash) {
    engine::setMasterVolume(0.8f);
    engine::LogCapture logs;
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w, R"(, "GameVolume": 0.8)");
    // Two calls must leave one log entry, because a repeated fault is reported once. The fixture
    // clears the fault memory before each test, so an earlier report cannot hide this one.
    gm->ChangeGameVolume();
    gm->ChangeGameVolume();
    EXPECT_EQ(logs.countContaining("GameManager.ChangeGameVolume: no active object named \"GameVolumeSlider\""), 1);
    EXPECT_EQ(gm->GameVolume, 0.8f);
    EXPECT_EQ(engine::masterVolume(), 0.8f);
}

TEST_F(GameStateTest, ResetDeletesEveryKeyAndGoesToTheLogoPageKeepingTheFieldsInMemory) {
    TestWorld w;
    std::string fatal;
    // Collects the fatal message, which the second branch below needs when no LogoPage scene
    // exists.
    w.onFatal = [&](const std::string& msg) { fatal = msg; };
    GameManager* gm = sceneWithGameManager(w);
    state_test::fillSavedFields(*gm, 2);
    gm->GetPlayerStates();
    gm->Save();
    ASSERT_EQ(store_test::readRaw(savePath()).size(), 109u);

    w.callOperation(*w.find("GameManager"), "Reset");
    EXPECT_TRUE(store_test::readRaw(savePath()).empty());
    EXPECT_EQ(engine::saveStore().keyCount(), 0u);
    // fillSavedFields with 2 set the coins to 1000 * 2 + 1 = 2001.
    EXPECT_EQ(gm->PlayerCoins, 2001);  // still in memory until the next Load
    w.step();
    if (engine::World::sceneExists("LogoPage")) {
        EXPECT_EQ(w.activeSceneName(), "LogoPage");
    } else {
        EXPECT_NE(fatal.find("\"LogoPage\""), std::string::npos) << fatal;
    }

    gm->Load();
    EXPECT_EQ(gm->PlayerCoins, 0);
    EXPECT_EQ(gm->unlockID, 1);
    gm->GetPlayerStates();
    EXPECT_TRUE(gm->PlayerDoubleJumpSkill);  // flags stay set after the levels went back to 0
    EXPECT_TRUE(gm->PlayerEnergyBurstSkill);
    // The maximum HP is worked out again from level 0, unlike the skill flags above, which are not
    // cleared.
    EXPECT_EQ(gm->PlayerMaxHP, 100.0f);
}

TEST_F(GameStateTest, EveryOperationIsReachableByName) {
    const engine::ComponentType& t = engine::ComponentType::of<GameManager>();
    for (const char* op : {"Load", "Save", "Reset", "GetPlayerStates", "GiveMeTheMoney", "ChangeGameVolume"}) {
        EXPECT_NE(t.operation(op), nullptr) << op;
    }
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w, R"(, "PlayerMaxHPLV": 2)");
    // The call is delayed by 0.1 s, so stepping 0.2 s carries the world past it. Level 2 then
    // gives 140 HP.
    w.find("GameManager")->getComponent<GameManager>()->invoke("GetPlayerStates", 0.1f);
    w.stepSeconds(0.2f);
    EXPECT_EQ(gm->PlayerMaxHP, 140.0f);
}

TEST_F(GameStateTest, RecordSlotsOutsideZeroToThirtyAreNeverUsed) {
    GameManager gm;
    gm.setStageTime(24, 61.5f);
    gm.setStageScore(24, 880.25f, "A");
    // -1 and 31 lie just outside the two ends of the valid range. Setters must ignore such a slot,
    // and getters must answer 0 or an empty rank.
    for (int bad : {-1, 31, 1000, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(bad);
        gm.setStageTime(bad, 5.0f);
        gm.setStageScore(bad, 5.0f, "S");
        EXPECT_EQ(gm.stageTime(bad), 0.0f);
        EXPECT_EQ(gm.stageScore(bad), 0.0f);
        EXPECT_EQ(gm.stageRank(bad), "");
    }
    EXPECT_EQ(gm.stageTime(24), 61.5f);
    EXPECT_EQ(gm.stageScore(24), 880.25f);
    EXPECT_EQ(gm.stageRank(24), "A");
    EXPECT_EQ(gm.stageTimeRecord.size(), 31u);
    // Counts the slots with a time, so a bad index that was wrapped or clamped onto a valid slot
    // would show up as a second one.
    int written = 0;
    for (int n = 0; n < 31; ++n) written += gm.stageTime(n) != 0.0f ? 1 : 0;
    EXPECT_EQ(written, 1);
}

TEST_F(GameStateTest, TheHeadlessSummaryShowsCoinsAndUnlock) {
    TestWorld w;
    sceneWithGameManager(w, R"(, "PlayerCoins": 120, "unlockID": 2)");
    // A Load from the empty store would give coins 0 and unlock 1, so this also shows that the
    // scene's own values stand until Load is called.
    EXPECT_EQ(w.describeState(), "coins=120 unlock=2");
}
