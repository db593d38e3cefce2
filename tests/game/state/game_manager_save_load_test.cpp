/*
 * Checks GameManager's Save and Load against each other and against the rows in the SQLite file.
 * The usual path fills the fields from a number, saves, then lets a manager in a second world load
 * and compares the two states. Other tests read the file directly, so a mistake shared by Save and
 * Load cannot cancel itself out. Tests that alter the file from outside close the store first and
 * reopen it afterwards, which makes Load work from the altered file.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/audio/master_volume.hpp"
#include "game_state_fixture.hpp"

using game::GameManager;
using state_test::GameStateTest;
using testing_support::TestWorld;

namespace {

// One row the save file must hold. The type is SQLite's storage class for the value, so a number
// stored as text fails even if it would read back the same.
struct ExpectedKey {
    std::string name;
    int type;
};

// The stored format, written out independently of the game's own table.
std::vector<ExpectedKey> expectedKeys() {
    // The list comes to 109 keys: 13 integers, 31 slots with three records each (93), and 3
    // settings. A newly saved field must be added here and to the counts in the tests.
    std::vector<ExpectedKey> keys;
    for (const char* n : {"PlayerCoins", "PlayerMaxHPLV", "PlayerATKLV", "PlayerHurtTimeLV", "PlayerInvincibleTimeLV",
                          "PlayerSpeedLV", "PlayerDoubleJumpSkillLV", "PlayerBackJumpSkillLV", "PlayerSprintSkillLV",
                          "PlayerAutoShootSkillLV", "PlayerEnergyBurstSkillLV", "playerUnlockID", "playerPlayedPageIndex"}) {
        keys.push_back({n, SQLITE_INTEGER});
    }
    for (int n = 0; n <= 30; ++n) {
        keys.push_back({"playerStageTimeRecord_" + std::to_string(n), SQLITE_FLOAT});
        keys.push_back({"playerStageRankRecord_" + std::to_string(n), SQLITE_TEXT});
        keys.push_back({"playerStageScoreRecord_" + std::to_string(n), SQLITE_FLOAT});
    }
    keys.push_back({"GameSetting_GameVolume", SQLITE_FLOAT});
    keys.push_back({"GameSetting_Language", SQLITE_INTEGER});
    keys.push_back({"GameSetting_ShowStoryDialog", SQLITE_INTEGER});
    return keys;
}

}  // namespace

TEST_F(GameStateTest, AFirstStartWithAnEmptyStoreGivesEveryDefault) {
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w);
    ASSERT_NE(gm, nullptr);
    // Set away from the default, so the 1.0 expected below proves that Load also passes the volume
    // on to the audio engine.
    engine::setMasterVolume(0.25f);
    gm->Load();
    EXPECT_EQ(gm->PlayerCoins, 0);
    for (std::int32_t lv : {gm->PlayerMaxHPLV, gm->PlayerATKLV, gm->PlayerHurtTimeLV, gm->PlayerInvincibleTimeLV,
                            gm->PlayerSpeedLV, gm->PlayerDoubleJumpSkillLV, gm->PlayerBackJumpSkillLV,
                            gm->PlayerSprintSkillLV, gm->PlayerAutoShootSkillLV, gm->PlayerEnergyBurstSkillLV}) {
        EXPECT_EQ(lv, 0);
    }
    EXPECT_EQ(gm->unlockID, 1);
    EXPECT_EQ(gm->PlayedPageIndex, 0);
    EXPECT_EQ(gm->GameVolume, 1.0f);
    EXPECT_EQ(engine::masterVolume(), 1.0f);
    EXPECT_EQ(gm->Language, 99);
    EXPECT_EQ(gm->ShowStoryDialog, 1);
    // The sizes are asserted rather than expected because the loop below indexes all 31 slots.
    ASSERT_EQ(gm->stageTimeRecord.size(), 31u);
    ASSERT_EQ(gm->stageScoreRecord.size(), 31u);
    ASSERT_EQ(gm->stageRankRecord.size(), 31u);
    for (int n = 0; n < 31; ++n) {
        EXPECT_EQ(gm->stageTimeRecord[n], 0.0f);
        EXPECT_EQ(gm->stageScoreRecord[n], 0.0f);
        EXPECT_EQ(gm->stageRankRecord[n], "");
    }
}

TEST_F(GameStateTest, SaveThenLoadThroughTheFileRestoresEverySavedFieldExactly) {
    {
        // The first world ends with this block, so the second manager can get its values only from
        // the store.
        TestWorld w;
        GameManager* gm = sceneWithGameManager(w);
        state_test::fillSavedFields(*gm, 7);
        gm->stageTimeRecord[30] = 1.0f / 3.0f;  // not exact in decimal: must still round-trip
        gm->Save();
    }
    engine::reopenSaveStore();  // a new start reads the file again
    GameManager expected;
    // Built anew from the same number instead of being copied from the saved manager, so a Save
    // that altered its own fields would be noticed.
    state_test::fillSavedFields(expected, 7);
    expected.stageTimeRecord[30] = 1.0f / 3.0f;
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w);
    gm->Load();
    EXPECT_EQ(state_test::snapshot(*gm), state_test::snapshot(expected));
    // The snapshot compares formatted text. Comparing the arrays directly also catches a float
    // difference that the text form might round away.
    EXPECT_EQ(gm->stageTimeRecord, expected.stageTimeRecord);
    EXPECT_EQ(gm->stageScoreRecord, expected.stageScoreRecord);
    EXPECT_EQ(gm->stageRankRecord, expected.stageRankRecord);
    EXPECT_EQ(gm->GameVolume, expected.GameVolume);
    EXPECT_EQ(engine::masterVolume(), expected.GameVolume);
}

TEST_F(GameStateTest, TheFileHoldsExactlyTheKeysOfTheTableWithTheirTypes) {
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w);
    gm->Load();  // defaults, slot 0 and the unused slots included
    // Slot 30 is the last one, so an off-by-one in the slot loop would lose these values. 42.5 is
    // exact in binary, which lets the stored double be compared without a tolerance.
    gm->stageRankRecord[30] = "S";
    gm->stageScoreRecord[30] = 42.5f;
    gm->Save();
    auto raw = store_test::readRaw(savePath());
    const auto want = expectedKeys();
    ASSERT_EQ(want.size(), 109u);
    // Equal counts, together with each expected key being found below, mean that the file holds no
    // extra key.
    EXPECT_EQ(raw.size(), want.size());
    for (const ExpectedKey& k : want) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(raw.count(k.name), 1u);
        EXPECT_EQ(raw[k.name].type, k.type);
    }
    EXPECT_EQ(raw["playerStageScoreRecord_30"].real, 42.5);
    EXPECT_EQ(raw["playerStageRankRecord_30"].text, "S");
    EXPECT_EQ(raw["playerUnlockID"].integer, 1);
    EXPECT_EQ(raw["GameSetting_Language"].integer, 99);
}

TEST_F(GameStateTest, LoadingTwiceLeavesTheStateAsAfterOneLoad) {
    {
        TestWorld w;
        GameManager* gm = sceneWithGameManager(w);
        state_test::fillSavedFields(*gm, 3);
        gm->Save();
    }
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w);
    gm->Load();
    const auto once = state_test::snapshot(*gm);
    // The second Load runs over fields that are already filled, so one that appended to the record
    // arrays or added to a value would change the snapshot.
    gm->Load();
    EXPECT_EQ(state_test::snapshot(*gm), once);
}

TEST_F(GameStateTest, LoadLeavesTheDerivedStatisticsAndRunTimeCountersAlone) {
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w);
    // None of these fields has a stored key. The store is empty here, so a Load that did touch
    // them would put a default in place of these values.
    gm->ADCounter = 4;
    gm->VideoRewardLevel = 2;
    gm->currentDeathTimes = 9;
    gm->PlayerMaxHP = 140;
    gm->PlayerSprintSkill = true;
    gm->currentStage = "Stage005";
    gm->Load();
    EXPECT_EQ(gm->ADCounter, 4);
    EXPECT_EQ(gm->VideoRewardLevel, 2);
    EXPECT_EQ(gm->currentDeathTimes, 9);
    EXPECT_EQ(gm->PlayerMaxHP, 140.0f);
    EXPECT_TRUE(gm->PlayerSprintSkill);
    EXPECT_EQ(gm->currentStage, "Stage005");
}

TEST_F(GameStateTest, AStoredValueOfTheWrongTypeReadsAsItsDefault) {
    {
        TestWorld w;
        GameManager* gm = sceneWithGameManager(w);
        state_test::fillSavedFields(*gm, 5);
        gm->Save();
    }
    // The store is closed before other code edits the file, and reopened afterwards so that Load
    // reads the edited rows.
    engine::saveStore().close();
    ASSERT_EQ(store_test::execRaw(savePath(),
                                  "UPDATE kv SET value = 'lots' WHERE key = 'PlayerCoins';"
                                  "UPDATE kv SET value = 1.0 WHERE key = 'GameSetting_Language';"
                                  "UPDATE kv SET value = 7 WHERE key = 'playerStageRankRecord_4';"
                                  "UPDATE kv SET value = 'fast' WHERE key = 'playerStageTimeRecord_4';"
                                  "UPDATE kv SET value = x'00' WHERE key = 'playerUnlockID';"),
              SQLITE_OK);
    engine::reopenSaveStore();
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w);
    gm->Load();
    EXPECT_EQ(gm->PlayerCoins, 0);
    // The stored 1.0 is a whole number but has the real type, so it is refused and the default 99
    // is used instead of 1.
    EXPECT_EQ(gm->Language, 99);
    EXPECT_EQ(gm->stageRankRecord[4], "");
    EXPECT_EQ(gm->stageTimeRecord[4], 0.0f);
    EXPECT_EQ(gm->unlockID, 1);
    EXPECT_EQ(gm->PlayerATKLV, 5 + 3);  // the rest is read as saved
    // Slot 5 sits next to the spoiled slot 4 and must be untouched. The sum repeats
    // fillSavedFields' float steps in the same order, about 51.86, so exact equality holds.
    EXPECT_EQ(gm->stageTimeRecord[5], 50.0f + 0.37f * 5 + 0.01f);
}

TEST_F(GameStateTest, ASaveFileOfRandomBytesIsMovedAsideAndTheGameStartsFromDefaults) {
    engine::saveStore().close();
    // The fixed seed gives the same junk bytes on every run, so a failure can be repeated.
    std::mt19937 rng(11);
    std::string junk(16384, '\0');
    for (char& c : junk) c = static_cast<char>(rng() & 0xFF);
    store_test::writeBytes(savePath(), junk);
    // The capture has to exist before the store is reopened, since that is when the damage is
    // reported.
    engine::LogCapture logs;
    engine::reopenSaveStore();
    EXPECT_TRUE(logs.contains("damaged"));
    TestWorld w;
    GameManager* gm = sceneWithGameManager(w, R"(, "PlayerCoins": 5)");
    gm->Load();
    // The scene set 5 coins, so 0 shows that Load wrote the default over it.
    EXPECT_EQ(gm->PlayerCoins, 0);
    EXPECT_EQ(gm->unlockID, 1);
    EXPECT_EQ(gm->Language, 99);
    auto aside = dir.filesStartingWith("save.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    // The moved file must keep every byte. Comparing inside EXPECT_TRUE avoids printing 16 KB of
    // junk when the test fails.
    EXPECT_TRUE(store_test::readBytes(dir.file(aside[0])) == junk);
    // Saving again shows that a working file has taken the damaged one's place.
    gm->PlayerCoins = 300;
    gm->Save();
    auto raw = store_test::readRaw(savePath());
    EXPECT_EQ(raw.size(), 109u);
    EXPECT_EQ(raw["PlayerCoins"].integer, 300);
}

TEST_F(GameStateTest, RecordArraysOfAnotherLengthInTheSceneAreFittedToThirtyOneSlots) {
    TestWorld w;
    // The three arrays have 3, 2 and 0 entries, so each must be extended to 31 slots while the
    // values already given stay at their index.
    GameManager* gm = sceneWithGameManager(
        w, R"(, "stageTimeRecord": [0, 12.5, 30], "stageRankRecord": ["", "A"], "stageScoreRecord": [])");
    ASSERT_EQ(gm->stageTimeRecord.size(), 31u);
    ASSERT_EQ(gm->stageScoreRecord.size(), 31u);
    ASSERT_EQ(gm->stageRankRecord.size(), 31u);
    EXPECT_EQ(gm->stageTimeRecord[1], 12.5f);
    EXPECT_EQ(gm->stageRankRecord[1], "A");
    // Whatever other code did to the arrays, a save covers all 31 slots.
    gm->stageScoreRecord.resize(3);
    gm->Save();
    EXPECT_EQ(store_test::readRaw(savePath()).size(), 109u);
}
