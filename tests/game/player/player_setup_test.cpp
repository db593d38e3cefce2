/*
 * Checks the player at the beginning of a stage: the values and buttons taken from the skill
 * levels, the countdown before the controls work, the HP display, the facing and the summary line.
 * Tests about the beginning itself call load and step the world by hand, while the later ones
 * start from loadAndStart. They then set fields or call button methods directly, step frames of
 * 1/60 s and read the labels and objects. The last test builds its own scene without an interface.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "player_fixture.hpp"

using player_test::PlayerStageTest;
using player_test::StageOptions;

namespace {

class PlayerSetup : public PlayerStageTest {};

TEST_F(PlayerSetup, WithEveryLevelAtZeroThePlayerStartsPlainAndOnlyOwnedSkillButtonsShow) {
    // The fragment opens with a comma because it continues a list of JSON fields already begun.
    load({", \"PlayerSprintSkillLV\": 1", "", ""});
    w().step();
    EXPECT_FLOAT_EQ(p->HP, 100);
    EXPECT_FLOAT_EQ(p->MAXHP, 100);
    EXPECT_FLOAT_EQ(p->BulletDamage, 1);
    EXPECT_FLOAT_EQ(p->speed, 10);
    EXPECT_EQ(p->JumpChanceMax, 1);
    EXPECT_EQ(p->JumpChance, 1);
    EXPECT_TRUE(p->PlayerLookRight);
    EXPECT_FALSE(shown("UI/BackJumpButton"));
    EXPECT_TRUE(shown("UI/SprintButton"));
    EXPECT_FALSE(shown("UI/AutoShootButton"));
    EXPECT_FALSE(shown("UI/EnergyBurstButton"));
    EXPECT_EQ(text("UI/EnergyBurstChanceText"), "0");
    EXPECT_EQ(text("UI/HPText"), "100 / 100");
}

TEST_F(PlayerSetup, DoubleJumpSkillGivesTwoJumpsAndBurstLevelGivesCharges) {
    load({", \"PlayerDoubleJumpSkillLV\": 1, \"PlayerEnergyBurstSkillLV\": 3, \"PlayerMaxHPLV\": 1", "", ""});
    w().step();
    EXPECT_EQ(p->JumpChanceMax, 2);
    EXPECT_EQ(p->JumpChance, 2);
    EXPECT_EQ(p->EnergyBurstChance, 3);
    EXPECT_EQ(text("UI/EnergyBurstChanceText"), "3");
    EXPECT_TRUE(shown("UI/EnergyBurstButton"));
    EXPECT_EQ(text("UI/HPText"), "120 / 120");
}

TEST_F(PlayerSetup, TheStageRecordsAndItsSelectPageComeFromTheGameState) {
    struct Row {
        int stage;
        int page;
    };
    // Three stages share a page, so the index is (stage - 1) / 3 in whole numbers: stage 3 gives
    // 0, stage 4 gives 1, stage 24 gives 23 / 3 = 7.
    for (Row r : {Row{1, 0}, Row{3, 0}, Row{4, 1}, Row{7, 2}, Row{24, 7}}) {
        SCOPED_TRACE(r.stage);
        engine::LogCapture log;
        load({"", ", \"StageID\": " + std::to_string(r.stage), ""});
        w().step();
        EXPECT_EQ(gm->PlayedPageIndex, r.page);
        EXPECT_TRUE(log.contains("目前關卡在第幾頁:" + std::to_string(r.page)));
    }
}

TEST_F(PlayerSetup, ControlsAndTimerWaitForTheStartCountdown) {
    load();
    w().step(10);  // 0.17 s of the 0.5 s countdown
    EXPECT_FALSE(p->GameStart);
    EXPECT_FALSE(shown("UI/Buttons"));
    EXPECT_EQ(text("UI/StageTimeText"), "");
    int frames = stepUntil([&] { return p->GameStart; });
    EXPECT_NEAR((10 + frames) / 60.0, 0.5, 2.0 / 60);
    EXPECT_TRUE(shown("UI/Buttons"));
    // The timer counts from the very frame the countdown ended.
    EXPECT_EQ(text("UI/StageTimeText"), "0.02");
    // The first counted frame showed 1/60 s rounded to 0.02, so 59 more make 60 frames and exactly
    // 1.00.
    w().step(59);
    EXPECT_EQ(text("UI/StageTimeText"), "1.00");
}

TEST_F(PlayerSetup, TheHPBarSlidesToItsShareAndTheHPTextShowsGeneralNumbers) {
    loadAndStart();
    p->HP = 50;
    // The bar slides instead of jumping, so it gets 4 s to arrive before its place is checked.
    w().step(240);
    EXPECT_NEAR(obj("UI/HPBar")->transform().localPosition().x, -209, 0.01);
    p->HP = 87.5;
    w().step();
    EXPECT_EQ(text("UI/HPText"), "87.5 / 100");
}

TEST_F(PlayerSetup, HPAboveTheMaximumShowsForOneFrameAndNegativeHPBecomesZero) {
    loadAndStart();
    p->HP = 130;
    // The label is written before HP is limited in the same frame, so it shows 130 once although
    // HP is already back at 100.
    w().step();
    EXPECT_EQ(text("UI/HPText"), "130 / 100");
    EXPECT_FLOAT_EQ(p->HP, 100);
    w().step();
    EXPECT_EQ(text("UI/HPText"), "100 / 100");
    p->HP = -4;
    w().step();
    EXPECT_FLOAT_EQ(p->HP, 0);
}

TEST_F(PlayerSetup, FacingMirrorsTheWholePlayer) {
    loadAndStart();
    p->ButtonLeftDown();
    w().step();
    EXPECT_EQ(p->transform().localScale(), (engine::Vec3{-1, 1, 0}));
    p->ButtonLeftUp();
    p->ButtonRightDown();
    w().step();
    EXPECT_EQ(p->transform().localScale(), (engine::Vec3{1, 1, 0}));
}

TEST_F(PlayerSetup, SummaryLineNamesPositionHPAndProgress) {
    loadAndStart();
    p->KillMonsters = 3;
    // Only the start of the position is compared, and the search below stops at "time=", because
    // the digits that follow depend on the frames run.
    EXPECT_EQ(p->describeState().substr(0, 9), "player=(0");
    EXPECT_NE(p->describeState().find("HP=100/100 dead=0 clear=0 kills=3 time="), std::string::npos);
}

TEST_F(PlayerSetup, AStageMissingItsInterfaceStillRunsAndReportsEachFaultOnce) {
    engine::LogCapture log;
    // This scene goes round the fixture's own load, so the player is looked up here and used
    // through `bare`.
    world_ = std::make_unique<testing_support::TestWorld>();
    w().load(R"({"objects": [{"name": "GameManager", "components": [{"type": "GameManager"}]},
                           {"name": "Player_root", "template": "Player", "position": [0, 5]}]})");
    auto* bare = w().find("Player_root")->getComponent<game::PlayerController>();
    w().step(120);
    bare->ButtonJump();
    bare->ActiveEnergyBurst();
    bare->Pause();
    bare->Resume();
    bare->StageClear();
    w().step(200);
    EXPECT_TRUE(bare->isClear);
    // The count stays at one although more than 300 frames ran without the bar.
    EXPECT_EQ(log.countContaining("the reference \"HPBar\" is missing"), 1);
    EXPECT_TRUE(log.contains("no active object named \"RespawnPoint\""));
    EXPECT_EQ(log.countContaining("PlayerController.Pause: the reference \"ADBannerController\" is missing"), 1);
}

}  // namespace
