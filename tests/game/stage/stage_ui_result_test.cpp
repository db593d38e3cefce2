// The result screen of the shared stage template after a clear, in both languages.
#include "stage_ui_fixture.hpp"

using stage_ui_test::area;
using stage_ui_test::Course;
using stage_ui_test::StageUiTest;

namespace {

// The goal a few steps to the right of the start.
Course goalAhead() { return Course{"", area("Goal", "StageClearPoint", 3)}; }

TEST_F(StageUiTest, TheResultScreenSpeaksThePlayersLanguage) {
    struct Case {
        int language;
        const char* title;
        const char* timeLabel;
        const char* coinsLabel;
        const char* next;
        const char* record;
    };
    const Case cases[] = {
        {0, "STAGE CLEAR!", "Time", "Coins", "Next stage", "NEW\nRECORD"},
        {1, "過關！", "時間", "金幣", "下一關", "新紀錄"},
        {99, "STAGE CLEAR!", "Time", "Coins", "Next stage", "NEW\nRECORD"},  // not chosen yet: as built
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        engine::saveStore().deleteAll();  // each case is a first clear on a fresh save
        saved("GameSetting_Language", c.language);
        loadAndStart(goalAhead());
        ASSERT_EQ(gm->Language, c.language);
        EXPECT_FALSE(visible("ClearUI"));
        input({"down ButtonRight"});
        stepUntil([&] { return p->isClear; }, 120);
        ASSERT_TRUE(p->isClear);
        w().step();  // labels shown by the clear pick their language when they first run

        EXPECT_TRUE(visible("ClearUI"));
        EXPECT_FALSE(visible("Controls"));
        EXPECT_EQ(text("ClearUI", "Panel/Title"), c.title);
        EXPECT_EQ(text("ClearTimeRow", "Label"), c.timeLabel);
        EXPECT_EQ(text("BonusRow", "Label"), c.coinsLabel);
        EXPECT_EQ(text("NewRecordImage", "Label"), c.record);

        // Numbers read the same in every language: a quick clear, no kills, full HP is rank B.
        const std::string time = text("ClearTimeText");
        EXPECT_EQ(time.substr(time.size() - 5), " / 45") << time;
        EXPECT_EQ(time.find('.'), 1u) << time;  // "0.xx": two decimals of a clear under ten seconds
        EXPECT_EQ(text("KillMonstersText"), "0 / 4");
        EXPECT_EQ(text("RemainingHPText"), "100 / 100");
        EXPECT_EQ(text("DeathTimesText"), "0");
        EXPECT_EQ(text("StageRankScoreText"), "75.00");
        EXPECT_EQ(text("RankBonusText"), "+ 86");
        EXPECT_TRUE(visible("RankImageB"));
        EXPECT_FALSE(visible("RankImageS"));
        EXPECT_FALSE(visible("RankImageA"));
        EXPECT_FALSE(visible("RankImageC"));
        for (const char* row : {"ClearTimeRow", "KillsRow", "HPRow", "DeathsRow", "ScoreRow"}) {
            EXPECT_TRUE(visible(row)) << row;
        }
        EXPECT_TRUE(visible("NewRecordImage"));  // the first clear of a fresh save

        // The buttons that lead on appear once the records are saved.
        EXPECT_FALSE(visible("ClearButton"));
        w().stepSeconds(1.1f);
        w().step();
        EXPECT_TRUE(visible("ClearButton"));
        EXPECT_EQ(text("ButtonNext", "Label"), c.next);
        EXPECT_TRUE(visible("ButtonUpgrade"));
        EXPECT_TRUE(visible("ButtonSelectStage"));
        EXPECT_EQ(gm->PlayerCoins, 86);
    }
}

TEST_F(StageUiTest, TheResultButtonsLeadOnAfterTheirFade) {
    struct Case {
        const char* button;
        const char* scene;
    };
    const Case cases[] = {{"ButtonUpgrade", "UpgradePage"}, {"ButtonSelectStage", "SelectStage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        loadAndStart(goalAhead());
        input({"down ButtonRight"});
        stepUntil([&] { return visible("ClearButton"); }, 240);
        ASSERT_TRUE(visible("ClearButton"));
        tap(c.button);
        EXPECT_NE(w().activeSceneName(), c.scene);  // the fade runs first
        w().stepSeconds(0.5f);
        EXPECT_EQ(w().activeSceneName(), c.scene);
    }
}

}  // namespace
