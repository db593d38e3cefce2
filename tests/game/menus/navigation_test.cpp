// Buttons that move between scenes: the fade-then-load family, the next-stage rule, direct
// loads, and objects shown by the unlock progress.
#include <gtest/gtest.h>

#include "game/menus/next_button.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/menus/ui_controller.hpp"
#include "menus_fixture.hpp"

using menus_test::MenuTest;
using testing_support::TestWorld;

namespace {

// Builds small scenes from JSON pieces, calls button operations by name and checks which scene is
// active before and after the button's timer has run out. The player piece supplies the stage
// number from which NextButton finds its target, and the fade overlay comes from the fixture. Each
// test that changes scenes first creates a SceneFolder, which decides the scenes that exist; it is
// declared before the world so that it outlives it. The remaining tests check the stage naming
// rule and the objects shown by unlock progress.
std::string player(int stageID) {
    return R"({"name": "Player_root", "components": [{"type": "PlayerController", "StageName": "Stage)" + std::to_string(stageID) +
           R"(", "StageID": )" + std::to_string(stageID) + "}]}";
}

// The type is also the prefix of the operation name, as in "NextButton.LoadScene". The object is
// called "Button" whatever its type, so the tests can look it up by one name.
std::string button(const char* type, float timer) {
    return std::string(R"({"name": "Button", "components": [{"type": ")") + type + R"(", "timer": )" + std::to_string(timer) + "}]}";
}

}  // namespace

TEST_F(MenuTest, StageSceneNamesFollowTheNamingRule) {
    // The number is padded to three digits, so 9 gives 009 and 12 gives 012.
    EXPECT_EQ(game::stageSceneName(1), "Stage001");
    EXPECT_EQ(game::stageSceneName(7), "Stage007");
    EXPECT_EQ(game::stageSceneName(9), "Stage009");
    EXPECT_EQ(game::stageSceneName(12), "Stage012");
    EXPECT_EQ(game::stageSceneName(24), "Stage024");
    struct Case {
        int stage;
        const char* next;
    };
    // Stage 24 is the last, and every higher number leads to the end scene as well. INT32_MAX is
    // included because adding one to it before comparing would overflow.
    const Case cases[] = {{1, "Stage002"}, {8, "Stage009"}, {9, "Stage010"}, {23, "Stage024"}, {24, "EndScene"}, {31, "EndScene"},
                          {INT32_MAX, "EndScene"}};
    for (const Case& c : cases) EXPECT_EQ(game::sceneAfterStage(c.stage), c.next) << c.stage;
}

TEST_F(MenuTest, TheNextButtonLeadsToTheNextStageOrAfterTheLastToTheEndScene) {
    engine::LogCapture quiet;  // the bare player controller reports its missing parts
    struct Case {
        int stage;
        const char* loads;
    };
    const Case cases[] = {{9, "Stage010"}, {24, "EndScene"}, {3, "Stage004"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        // The target has to exist in the folder: for a missing next stage the button shows a
        // message instead of fading, as the next test checks.
        menus_test::SceneFolder folder({"Stage004", "Stage010", "EndScene"});
        TestWorld w;
        w.load(menus_test::scene({menus_test::gameManager(), menus_test::kFadeOut, player(c.stage), button("NextButton", 0.5f)}));
        // The button takes its StageID from the player during this frame, so LoadScene must not be
        // called before it.
        w.step();
        EXPECT_EQ(menus_test::componentOn<game::NextButton>(w, "Button")->StageID, c.stage) << "copied from the player";
        w.callOperation(*w.find("Button"), "NextButton.LoadScene");
        // The timer is 0.5 s: at 0.4 s the first scene must still be active, and at 0.6 s the next
        // one must have loaded.
        w.stepSeconds(0.4f);
        EXPECT_EQ(w.activeSceneName(), "test.json") << "still fading";
        w.stepSeconds(0.2f);
        EXPECT_EQ(w.activeSceneName(), c.loads);
    }
}

TEST_F(MenuTest, ANextStageNotBuiltYetShowsTheMessageInsteadOfFading) {
    engine::LogCapture quiet;  // the bare player controller reports its missing parts
    menus_test::SceneFolder folder({"EndScene"});
    TestWorld w;
    // Player stage 5 asks for Stage006, which the folder does not hold.
    w.load(menus_test::scene({menus_test::gameManager(), menus_test::kFadeOut, player(5), button("NextButton", 0.25f)}));
    w.step();
    w.callOperation(*w.find("Button"), "NextButton.LoadScene");
    w.step();
    EXPECT_TRUE(menus_test::shown(w, "MenuStageMissing"));
    // The press is taken back, so the button does not stay in its pressed state behind the
    // message.
    EXPECT_FALSE(menus_test::componentOn<game::NextButton>(w, "Button")->isPressed);
    // Four times the 0.25 s timer, so a fade that had started after all would have ended by now.
    w.stepSeconds(1);
    EXPECT_EQ(w.activeSceneName(), "test.json");
}

TEST_F(MenuTest, StageExitButtonsPressedWhilePausedRestoreTimeFadeAndLoad) {
    engine::LogCapture quiet;  // the bare player controller reports its missing parts
    struct Case {
        const char* type;
        const char* loads;
    };
    // Only NextButton depends on the player's stage, 2 here and so Stage003; the other two have
    // fixed targets.
    const Case cases[] = {{"SelectStageButton", "SelectStage"}, {"UpgradeButton", "UpgradePage"}, {"NextButton", "Stage003"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        menus_test::SceneFolder folder({"SelectStage", "UpgradePage", "Stage003"});
        TestWorld w;
        w.load(menus_test::scene({menus_test::gameManager(), menus_test::kFadeOut, player(2), button(c.type, 0.3f)}));
        w.step();
        w.setTimeScale(0);  // the pause or fail window
        w.step();
        w.callOperation(*w.find("Button"), std::string(c.type) + ".LoadScene");
        // Checked before another frame runs: the operation itself must set the clock going again,
        // not a later update.
        EXPECT_EQ(w.time().timeScale, 1);
        w.stepSeconds(0.35f);
        EXPECT_EQ(w.activeSceneName(), c.loads);
    }
}

TEST_F(MenuTest, AFadeButtonWhoseTimerStartsAtZeroLoadsAtItsFirstFrame) {
    engine::LogCapture quiet;  // the bare player controller reports its missing parts
    menus_test::SceneFolder folder({"SelectStage"});
    TestWorld w;
    // Nothing calls LoadScene in this test. A timer of zero is enough to make the button load
    // during its first frame, so a button meant to wait needs a timer above zero.
    w.load(menus_test::scene({menus_test::gameManager(), menus_test::kFadeOut, player(2), button("SelectStageButton", 0)}));
    w.step();
    EXPECT_EQ(w.activeSceneName(), "SelectStage");
}

TEST_F(MenuTest, TheLastOfTwoMenuButtonsPressedDuringTheFadeWinsWhenTheFirstFadeEnds) {
    menus_test::SceneFolder folder({"SelectStage", "UpgradePage", "StartMenu"});
    TestWorld w;
    w.load(menus_test::scene({menus_test::gameManager(), menus_test::kFadeOut,
                              R"({"name": "UI", "components": [{"type": "UIController", "timer": 0.5}]})"}));
    w.step();
    EXPECT_EQ(w.callOperation(*w.find("UI"), "StartButton"), 1);
    w.stepSeconds(0.25f);
    // Comes halfway through the 0.5 s fade. It replaces the target scene but does not start the
    // timer again.
    EXPECT_EQ(w.callOperation(*w.find("UI"), "gotoUpgradePage"), 1);
    auto* ui = menus_test::componentOn<game::UIController>(w, "UI");
    EXPECT_EQ(ui->LoadSceneName, "UpgradePage");
    EXPECT_EQ(w.time().timeScale, 1);
    // 0.25 + 0.2 = 0.45 s is still within the first fade, and 0.1 s more passes its end. Had the
    // second press restarted the timer, the load would come only at 0.75 s and the last check
    // would fail.
    w.stepSeconds(0.2f);
    EXPECT_EQ(w.activeSceneName(), "test.json");
    w.stepSeconds(0.1f);
    EXPECT_EQ(w.activeSceneName(), "UpgradePage");
}

TEST_F(MenuTest, SkipAndLoadSceneButtonsLoadAtOnceWithTheClockRunning) {
    struct Case {
        const char* object;
        const char* op;
    };
    const Case cases[] = {{R"({"name": "Button", "components": [{"type": "SkipButton", "StageName": "Stage001"}]})", "SkipButton.LoadScene"},
                          {R"({"name": "Button", "components": [{"type": "LoadSceneController", "LoadSceneName": "Stage001"}]})",
                           "LoadSceneController.LoadScene"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        menus_test::SceneFolder folder({"Stage001"});
        TestWorld w;
        // The scene has no game state object and no fade overlay, so these two buttons have to
        // work without either.
        w.load(menus_test::scene({c.object}));
        w.setTimeScale(0);
        w.callOperation(*w.find("Button"), c.op);
        EXPECT_EQ(w.time().timeScale, 1);
        // The clock is restored within the call, but the new scene is checked only after a frame
        // has run.
        w.step();
        EXPECT_EQ(w.activeSceneName(), "Stage001");
    }
}

TEST_F(MenuTest, ObjectsShowAndHideByTheUnlockProgressIncludingEquality) {
    struct Case {
        int type;
        int condition;
        int unlockID;
        bool shown;
    };
    // With condition 5, an unlock ID of exactly 5 hides the object for both type 0 and type 1. The
    // two types are therefore not exact opposites: at equality neither is shown.
    const Case cases[] = {
        {0, 5, 4, false}, {0, 5, 5, false}, {0, 5, 6, true},  // type 0: shown once past the stage
        {1, 5, 4, true},  {1, 5, 5, false}, {1, 5, 9, false}, // type 1: hidden from the stage on
        {2, 5, 5, true},  {-1, 5, 1, true},                   // other types do nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.unlockID));
        TestWorld w;
        w.load(menus_test::scene({menus_test::gameManager(", \"unlockID\": " + std::to_string(c.unlockID)),
                                  R"({"name": "Hint", "components": [{"type": "HideObjectByUnlockID", "Type": )" + std::to_string(c.type) +
                                      R"(, "HideCondition": )" + std::to_string(c.condition) + "}]}"}));
        // No frame is stepped after the load, so the object must already be hidden by the time
        // loading ends.
        EXPECT_EQ(menus_test::shown(w, "Hint"), c.shown);
    }
}
