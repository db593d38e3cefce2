/*
 * Covers how a stage ends or is interrupted: scoring, the result screen, records and unlocks,
 * clear music, the advert counter, continuing, pausing, replaying and leaving. StageClear works in
 * two parts: the result, rank and coins are ready when the call returns, while records, the unlock
 * and the clear button wait for a 2 s countdown. Tests of the second part therefore step about 130
 * frames after the call. Without a StageID of its own a test plays stage 4, which is why records
 * are read at index 4.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/core/log.hpp"
#include "engine/store/save_store.hpp"
#include "game/player/stage_rank.hpp"
#include "player_fixture.hpp"

using player_test::PlayerStageTest;
using player_test::StageOptions;

namespace {

TEST(StageRank, ScoreAndRankOfAClear) {
    struct Row {
        float time;
        int kills, monsters;
        float hp, maxHP;
        float score;
        const char* rank;
    };
    // Time gives 50, 30 or 0 points, and kills and HP give up to 25 each. The third row is 30 + 25
    // * 5 / 10 + 25 * 60 / 120 = 55. Kills have no upper limit: in the last row 3 of 1 gives 75,
    // and with 50 for time the score is 125.
    const Row rows[] = {
        {40, 10, 10, 100, 100, 100, "S"},   // fast, every enemy, full HP
        {60, 10, 10, 100, 100, 80, "A"},    // exactly ClearTimeS: the middle time points
        {70, 5, 10, 60, 120, 55, "B"},
        {95, 0, 10, 1, 100, 0.25f, "C"},    // slower than ClearTimeA
        {90, 10, 10, 100, 100, 80, "A"},    // ClearTimeA itself still counts
        {40, 9, 10, 100, 100, 97.5f, "A"},
        {40, 0, 10, 0, 100, 50, "B"},
        {40, 0, 10, 0, 0, 50, "B"},         // a zero maximum gives no HP points
        {40, 3, 0, 0, 100, 125, "S"},       // a stage counting no enemy counts one
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.time);
        float score = game::timePoints(r.time, 60, 90) + game::killPoints(r.kills, r.monsters) +
                      game::hpPoints(r.hp, r.maxHP);
        EXPECT_FLOAT_EQ(score, r.score);
        EXPECT_STREQ(game::rankOf(score), r.rank);
    }
    // Just below the limits of 80 for A and 50 for B, to show that the score is not rounded up
    // first.
    EXPECT_STREQ(game::rankOf(79.99f), "B");
    EXPECT_STREQ(game::rankOf(49.99f), "C");
}

class PlayerStageEnd : public PlayerStageTest {
protected:
    // Runs the stage timer up to about `seconds` with long frames (the player stands still).
    void runTimerTo(float seconds) {
        // Stops before a frame that would pass the target. Starting at 0.02 with a target of 40,
        // it ends at 39.02, because 40.02 would be too late.
        while (p->describeState().find("time=") != std::string::npos && stageSeconds() + 1 <= seconds) {
            w().runFrame(1.0f);
        }
    }
    // Reads the number behind "time=" in the summary line; stof stops at the first character that
    // is not part of it. The text must be there, which runTimerTo checks first.
    float stageSeconds() {
        std::string s = p->describeState();
        return std::stof(s.substr(s.find("time=") + 5));
    }
    // Returns the first rank picture that is visible, or "-" when none is, so a missing rank fails
    // the comparison with a readable value.
    const char* shownRank() {
        for (const char* r : {"S", "A", "B", "C"}) {
            if (shown(std::string("UI/Result/Rank") + r)) return r;
        }
        return "-";
    }
};

TEST_F(PlayerStageEnd, TheResultScreenShowsTheScoreRankAndBonus) {
    struct Row {
        float time;
        int kills;
        float hp;
        const char* levels;
        const char* rank;
        int bonus;
        const char* scoreText;
        const char* hpText;
    };
    // The times fall into the three time bands: up to 60 s, up to 90 s and slower. One HP level
    // raises the maximum to 120, so 60 HP is half.
    const Row rows[] = {
        {40, 10, 100, "", "S", 300, "100.00", "100 / 100"},
        {70, 5, 60, ", \"PlayerMaxHPLV\": 1", "B", 120, "55.00", "60 / 120"},
        {95, 0, 1, "", "C", 60, "0.25", "1 / 100"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        loadAndStart({r.levels, ", \"MonstersAmount\": 10", ""});
        gm->PlayerCoins = 1000;
        runTimerTo(r.time);
        // Set after the timer has run and right before the clear, so that the long frames cannot
        // change the values being scored.
        p->KillMonsters = r.kills;
        p->HP = r.hp;
        p->StageClear();
        // No step comes between the clear and these checks, so the bonus, the coins and the texts
        // must be written by the call itself.
        EXPECT_EQ(p->RankBonus, r.bonus);
        EXPECT_STREQ(shownRank(), r.rank);
        EXPECT_EQ(gm->PlayerCoins, 1000 + r.bonus);
        EXPECT_EQ(text("UI/Result/RankBonusText"), "+ " + std::to_string(r.bonus));
        EXPECT_EQ(text("UI/Result/Score"), r.scoreText);
        EXPECT_EQ(text("UI/Result/RemainingHP"), r.hpText);
        EXPECT_EQ(text("UI/Result/KillMonsters"), std::to_string(r.kills) + " / 10");
        EXPECT_EQ(text("UI/Result/DeathTimes"), "0");
        // Only the last five characters are compared, because the time before them depends on the
        // frames run.
        EXPECT_EQ(text("UI/Result/ClearTime").substr(text("UI/Result/ClearTime").size() - 5), " / 60");
        for (const char* o : {"UI/Result/ClearUI", "UI/Result/ClearTime", "UI/Result/KillMonsters",
                              "UI/Result/RemainingHP", "UI/Result/DeathTimes", "UI/Result/Score"}) {
            EXPECT_TRUE(shown(o)) << o;
        }
        EXPECT_TRUE(shown("UI/Result/NewRecord"));  // no record yet
        EXPECT_FALSE(shown("UI/Buttons"));
        EXPECT_FALSE(p->isShooting);
        EXPECT_TRUE(shown("ClearBulletBox"));
        EXPECT_FALSE(shown("ContinueVideo"));
    }
}

TEST_F(PlayerStageEnd, RecordsAndTheUnlockAreWrittenAndSavedOnceAfterTheClearCountdown) {
    // The unlock equals the stage being played, the case in which a clear opens the next one: 4
    // becomes 5.
    loadAndStart({", \"unlockID\": 4", "", ""});
    gm->currentDeathTimes = 2;
    engine::LogCapture log;
    p->StageClear();
    // 118 frames are 1.97 s, just short of the countdown, so nothing may be written yet.
    w().step(118);  // ClearCountDownSec 2
    EXPECT_EQ(gm->unlockID, 4);
    EXPECT_FLOAT_EQ(gm->stageTime(4), 0);
    EXPECT_FALSE(shown("UI/Result/ClearButton"));
    EXPECT_FALSE(log.contains("更新記錄"));
    EXPECT_LE(stepUntil([&] { return shown("UI/Result/ClearButton"); }, 10), 3);
    EXPECT_EQ(gm->unlockID, 5);
    EXPECT_GT(gm->stageTime(4), 0);
    EXPECT_FLOAT_EQ(gm->stageScore(4), p->StageRankScore);
    // The points are 50 for time, 0 for kills and 25 for HP, 75 in all.
    EXPECT_EQ(gm->stageRank(4), "B");  // fast and unhurt, but no enemy of the one counted
    EXPECT_EQ(gm->currentDeathTimes, 0);
    EXPECT_TRUE(shown("UI/Result/ClearButton"));
    // Read back from the store and not from the game state, to show that the values were really
    // saved.
    EXPECT_EQ(engine::saveStore().getInt("playerUnlockID", 0), 5);
    EXPECT_EQ(engine::saveStore().getString("playerStageRankRecord_4", ""), "B");
    gm->unlockID = 9;  // a second write would put 10 here
    w().step(600);
    EXPECT_EQ(log.countContaining("更新記錄"), 1);
    EXPECT_EQ(gm->unlockID, 9);
}

TEST_F(PlayerStageEnd, TimeAndScoreRecordsAreKeptApartAndOldStagesUnlockNothing) {
    struct Row {
        const char* setup;
        float timeRecord, scoreRecord;
        const char* rankRecord;
        float hp;
        bool newRecord;
        int unlockAfter;
        bool timeReplaced, scoreReplaced;
        const char* rankAfter;
    };
    // Stage 4 is already behind an unlock of 5, so the unlock stays put. Full HP scores 50 + 0 +
    // 25 = 75, which beats 50; 10 HP scores 52.5, which loses to 100.
    const Row rows[] = {
        // A slower run with a better score: time stays, score and rank change.
        {", \"unlockID\": 5", 0.1f, 50, "C", 100, true, 5, false, true, "B"},
        // Slower and worse: nothing changes, no new-record picture.
        {", \"unlockID\": 5", 0.1f, 100, "S", 10, false, 5, false, false, "S"},
        // Faster with a worse score: only the time.
        {", \"unlockID\": 5", 500, 100, "S", 10, true, 5, true, false, "S"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scoreRecord);
        load({r.setup, "", ""});
        gm->setStageTime(4, r.timeRecord);
        gm->setStageScore(4, r.scoreRecord, r.rankRecord);
        // One second less the 0.5 s countdown leaves about half a second on the timer: slower than
        // a record of 0.1, faster than one of 500.
        for (int i = 0; i < 60; ++i) w().step();
        p->HP = r.hp;
        p->StageClear();
        // The picture is decided at the clear, against the old records; they are replaced only
        // during the steps that follow.
        EXPECT_EQ(shown("UI/Result/NewRecord"), r.newRecord);
        w().step(130);
        EXPECT_EQ(gm->unlockID, r.unlockAfter);
        EXPECT_EQ(gm->stageTime(4) != r.timeRecord, r.timeReplaced);
        EXPECT_EQ(gm->stageScore(4) != r.scoreRecord, r.scoreReplaced);
        EXPECT_EQ(gm->stageRank(4), r.rankAfter);
    }
}

TEST_F(PlayerStageEnd, BossStagesPlayTheClearMusicOnTheBossMusicSource) {
    struct Row {
        int stage;
        const char* source;
    };
    for (Row r : {Row{3, "BossBGM"}, Row{4, "BGM"}, Row{24, "BossBGM"}}) {
        SCOPED_TRACE(r.stage);
        loadAndStart({"", ", \"StageID\": " + std::to_string(r.stage), ""});
        p->StageClear();
        w().step();
        auto* silent = w().subsystem<engine::AudioSystem>()->silent();
        auto shots = silent->recordsOf(engine::AudioEventKind::OneShot, "sfx_stage_clear");
        // Must stop the test on failure, since the next line reads the first entry.
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].source, r.source);
    }
}

TEST_F(PlayerStageEnd, TheClearCountsOnceTowardsTheInterstitial) {
    loadAndStart({"", "", R"(, {"name": "Spikes", "tag": "Trap", "position": [30, 0.7], "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 1.4]}]})"});
    // Each death and the clear take one off: 3 falls to 1 after two deaths, and the clear brings
    // it to 0 and schedules the advert.
    gm->ADCounter = 3;
    for (int death = 0; death < 2; ++death) {
        obj("Spikes")->transform().setPosition(playerPos());
        stepUntil([&] { return p->isDead; }, 5);
        // Moved away again so that the player does not die a second time on coming back.
        obj("Spikes")->transform().setPosition({30, 0.7f, 0});
        stepUntil([&] { return !p->isDead; });
        p->Continue();
        w().step(70);  // past the delayed advert calls of the death
    }
    EXPECT_EQ(gm->ADCounter, 1);
    EXPECT_FALSE(p->isInvoking("ShowAD"));
    gm->VideoRewardLevel = 2;
    p->StageClear();
    EXPECT_EQ(gm->ADCounter, 0);
    EXPECT_TRUE(p->isInvoking("ShowAD"));
    EXPECT_EQ(gm->VideoRewardLevel, 0);
    // A second clear must not count again, or the counter would be at -1.
    p->StageClear();
    EXPECT_EQ(gm->ADCounter, 0);
    engine::LogCapture log;
    // The advert is due between 172 frames, 2.87 s, and 175 frames, 2.92 s, after the clear.
    w().step(172);  // 2.87 s
    EXPECT_FALSE(log.contains("計數器 <=0 了 播廣告"));
    w().step(3);
    EXPECT_EQ(log.countContaining("計數器 <=0 了 播廣告"), 1);
}

TEST_F(PlayerStageEnd, ContinueTopsUpBurstChargesAndShowsTheButton) {
    struct Row {
        const char* levels;
        int extra, left, expected;
        bool button;
    };
    // The expected number is the larger of what is left and level plus extra: 2 + 3 = 5 in the
    // first row, while 7 left beats 2 + 1 in the fourth.
    const Row rows[] = {
        {", \"PlayerEnergyBurstSkillLV\": 2", 3, 0, 5, true},
        {"", 1, 0, 1, true},
        {", \"PlayerEnergyBurstSkillLV\": 2", 0, 0, 2, true},
        {", \"PlayerEnergyBurstSkillLV\": 2", 1, 7, 7, true},  // more than the sum is never taken away
        {"", 0, 0, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected);
        loadAndStart({r.levels, "", ""});
        p->EnergyBurstChance = r.left;
        // The button is hidden and time is stopped beforehand, so that a pass shows Continue
        // itself restoring them.
        obj("UI/EnergyBurstButton")->setActive(false);
        p->ExtraEnergyBurstChance = r.extra;
        w().setTimeScale(0);
        p->Continue();
        EXPECT_EQ(p->EnergyBurstChance, r.expected);
        EXPECT_EQ(shown("UI/EnergyBurstButton"), r.button);
        // The charges were set without touching the label, so the label is only compared where
        // Continue changes the number.
        if (r.expected != r.left) {
            EXPECT_EQ(text("UI/EnergyBurstChanceText"), std::to_string(r.expected));
        }
        EXPECT_FLOAT_EQ(w().time().timeScale, 1);
    }
}

TEST_F(PlayerStageEnd, PauseStopsTheGameAndResumeGoesOn) {
    loadAndStart();
    // Held down on purpose: Resume must leave the player not shooting.
    p->ButtonShootDown();
    p->Pause();
    EXPECT_FLOAT_EQ(w().time().timeScale, 0);
    EXPECT_TRUE(shown("UI/PauseUI"));
    EXPECT_FALSE(shown("UI/Buttons"));
    std::string before = text("UI/StageTimeText");
    w().step(30);
    EXPECT_EQ(text("UI/StageTimeText"), before);
    p->Resume();
    EXPECT_FLOAT_EQ(w().time().timeScale, 1);
    EXPECT_FALSE(shown("UI/PauseUI"));
    EXPECT_TRUE(shown("UI/Buttons"));
    EXPECT_FALSE(p->isShooting);
}

TEST_F(PlayerStageEnd, ReplayReloadsTheStageAndKeepsTheDeathCount) {
    loadAndStart({"", ", \"StageName\": \"Demo\"", ""});
    gm->currentDeathTimes = 3;
    w().setTimeScale(0);
    // The reload destroys the old player, so `p` and `gm` are not used after the step; this
    // reference tells that it is gone.
    engine::ObjectRef oldPlayer(&p->gameObject());
    p->Replay();
    EXPECT_FLOAT_EQ(w().time().timeScale, 1);
    // The scene changes during the next step, not inside Replay.
    w().step();
    EXPECT_EQ(w().activeSceneName(), "Demo");
    EXPECT_FALSE(oldPlayer);
    auto* kept = w().find("GameManager")->getComponent<game::GameManager>();
    EXPECT_EQ(kept->currentDeathTimes, 3);
}

// Unlike Replay, this way out sets the death count back to 0, and it does so at once.
TEST_F(PlayerStageEnd, LeavingForTheStageSelectForgetsTheDeaths) {
    loadAndStart();
    gm->currentDeathTimes = 3;
    w().setTimeScale(0);
    p->SelectStage();
    EXPECT_EQ(gm->currentDeathTimes, 0);
    EXPECT_FLOAT_EQ(w().time().timeScale, 1);
}

}  // namespace
