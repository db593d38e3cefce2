// The trigger and the panel on a small course: the opening after TriggerTime of game time, the
// game standing still while the panel shows, paging, skipping, the story setting switched off,
// and the in-stage controls kept from acting through the panel.
#include "story_fixture.hpp"

#include "engine/ui/pointer_target.hpp"

namespace story_test {
namespace {

using game::TriggerDialog;

TriggerDialog* trigger(StoryTest& t) {
    engine::GameObject* go = t.w().findIncludingInactive("DialogTrigger");
    return go ? go->getComponent<TriggerDialog>() : nullptr;
}

TEST_F(StoryTest, ThePanelOpensTriggerTimeAfterTheRunnerWalksInAndTheGameStops) {
    load(course(1.5f, -3));
    walk();
    int walked = 0;
    while (!trigger(*this)->isCounting() && walked < 300) {
        w().step();
        ++walked;
    }
    ASSERT_TRUE(trigger(*this)->isCounting()) << "the runner never reached the trigger";
    EXPECT_FALSE(shown("DialogPanel"));
    // 1.5 s of game time at 60 frames a second: 90 frames (91 where float sums fall just short).
    const int frames = stepUntilOpen();
    EXPECT_GE(frames, 89);
    EXPECT_LE(frames, 91);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(pages(), "100");
    // Standing still: the runner keeps its velocity but does not move while the panel shows.
    const float x = runnerX();
    w().stepSeconds(2);
    EXPECT_FLOAT_EQ(runnerX(), x);
    EXPECT_TRUE(shown("DialogPanel"));
    // The last page closes the panel and the game runs again.
    for (int i = 0; i < 3; ++i) panel().NextDialog();
    EXPECT_FALSE(shown("DialogPanel"));
    EXPECT_EQ(timeScale(), 1.0f);
    w().stepSeconds(0.5f);
    EXPECT_GT(runnerX(), x + 1);
}

TEST_F(StoryTest, TheCountdownIsGameTimeAndStopsWhileTheGameIsPaused) {
    load(course(1.0f, 0));  // inside the area from the start
    w().stepSeconds(0.5f);
    ASSERT_TRUE(trigger(*this)->isCounting());
    w().setTimeScale(0);  // another pause (the pause window) holds the countdown
    w().stepSeconds(3);
    EXPECT_FALSE(shown("DialogPanel"));
    w().setTimeScale(1);
    const int frames = stepUntilOpen();
    EXPECT_GE(frames, 28);
    EXPECT_LE(frames, 32);
}

TEST_F(StoryTest, AnEntryOpensThePanelOnceAndALaterEntryOpensItAgain) {
    load(course(0.5f, 0));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_GT(stepUntilOpen(), 0);
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_FALSE(trigger(*this)->isCounting());
        EXPECT_FLOAT_EQ(trigger(*this)->timeLeft(), 0.5f);  // set back for the next entry
        panel().SkipDialog();
        // Still standing in the area: no new entry, so no new opening.
        w().stepSeconds(2);
        EXPECT_FALSE(shown("DialogPanel"));
        EXPECT_EQ(timeScale(), 1.0f);
        // Out of the area and back in.
        object("Runner")->transform().setPosition({-5, 0, 0});
        w().stepSeconds(0.2f);
        object("Runner")->transform().setPosition({0, 0, 0});
    }
}

TEST_F(StoryTest, AnEntryWhileThePanelShowsStartsNoCountdown) {
    load(course(0.5f, -5));
    object("DialogPanel")->setActive(true);  // opened by something else, the game still running
    w().step();
    object("Runner")->transform().setPosition({0, 0, 0});
    w().stepSeconds(0.2f);
    EXPECT_FALSE(trigger(*this)->isCounting());
    panel().SkipDialog();
    w().stepSeconds(1);
    EXPECT_FALSE(shown("DialogPanel"));  // the entry came while it showed: it does not open later
}

TEST_F(StoryTest, AfterTriggerDestroyRemovesTheTriggerOnceItHasOpenedThePanel) {
    load(course(0.25f, 0, true));
    ASSERT_GT(stepUntilOpen(), 0);
    w().step();
    EXPECT_EQ(w().findIncludingInactive("DialogTrigger"), nullptr);
    panel().NextDialog();
    panel().NextDialog();
    panel().NextDialog();
    object("Runner")->transform().setPosition({-5, 0, 0});
    w().stepSeconds(0.2f);
    object("Runner")->transform().setPosition({0, 0, 0});
    w().stepSeconds(2);
    EXPECT_FALSE(shown("DialogPanel"));
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(StoryTest, PagesShowInOrderAndTheLastOneClosesThePanelEveryTime) {
    load(course(0.1f, 0));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        if (round > 0) trigger(*this)->isTriggerTrue();  // a second opening, bound by a scene
        ASSERT_GT(stepUntilOpen(), 0);
        EXPECT_EQ(pages(), "100");
        EXPECT_EQ(panel().currentIndex(), 0);
        panel().NextDialog();
        EXPECT_EQ(pages(), "010");
        EXPECT_EQ(panel().currentIndex(), 1);
        w().step();
        panel().NextDialog();
        EXPECT_EQ(pages(), "001");
        EXPECT_EQ(timeScale(), 0.0f);  // still open on the last page
        EXPECT_TRUE(shown("DialogPanel"));
        panel().NextDialog();
        EXPECT_FALSE(shown("DialogPanel"));
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_EQ(pages(), "100");  // ready for the next opening
        EXPECT_EQ(panel().currentIndex(), 0);
        w().step();
    }
}

TEST_F(StoryTest, SkipClosesThePanelFromAnyPage) {
    for (int skipOn = 0; skipOn < 3; ++skipOn) {
        SCOPED_TRACE(skipOn);
        load(course(0.1f, 0));
        ASSERT_GT(stepUntilOpen(), 0);
        for (int i = 0; i < skipOn; ++i) panel().NextDialog();
        panel().SkipDialog();
        EXPECT_FALSE(shown("DialogPanel"));
        EXPECT_EQ(timeScale(), 1.0f);
        EXPECT_EQ(pages(), "100");
        EXPECT_EQ(panel().currentIndex(), 0);
    }
}

TEST_F(StoryTest, TwoTapsInOneFrameNeverLeaveTwoPagesOrAWrongPageShown) {
    load(course(0.1f, 0));
    ASSERT_GT(stepUntilOpen(), 0);
    panel().NextDialog();
    panel().NextDialog();
    EXPECT_EQ(pages(), "001");
    panel().NextDialog();
    panel().SkipDialog();  // closing twice: still one page shown, the first
    EXPECT_EQ(pages(), "100");
    EXPECT_FALSE(shown("DialogPanel"));
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(StoryTest, WithStoryDialogsOffNothingOpensAndTheGameNeverStops) {
    load(course(0.5f, -3), /*showStoryDialog=*/0);
    walk();
    bool everStopped = false;
    for (int i = 0; i < 240; ++i) {
        w().step();
        if (i == 120) trigger(*this)->isTriggerTrue();
        everStopped = everStopped || timeScale() != 1.0f || shown("DialogPanel");
    }
    EXPECT_FALSE(everStopped);
    EXPECT_GT(runnerX(), 2);  // walked through the whole area
    EXPECT_EQ(trigger(*this)->ShowStoryDialog, 0);
}

TEST_F(StoryTest, WithStoryDialogsOffAPanelOpenedAnywayClosesAtItsFirstRun) {
    load({}, /*showStoryDialog=*/0);
    w().step();
    object("DialogPanel")->setActive(true);
    w().setTimeScale(0);
    w().step();
    EXPECT_FALSE(shown("DialogPanel"));
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(pages(), "100");
}

TEST_F(StoryTest, TheControlsDoNotActThroughThePanelAndAHeldButtonStillLetsGo) {
    load(course(0.5f, 0));
    auto* jump = object("ButtonJump")->getComponent<engine::Button>();
    const engine::HolderId finger = engine::holder::pointer(1), key = engine::holder::key(0);
    jump->press(finger, {});  // the runner holds the button as the panel opens
    ASSERT_GT(stepUntilOpen(), 0);
    EXPECT_TRUE(jump->isPressed());
    jump->press(key, {});  // a key press on the covered button is refused...
    jump->release(finger, true);
    EXPECT_FALSE(jump->isPressed());  // ...so letting go of the finger lets go of the button
    jump->press(finger, {});
    EXPECT_FALSE(jump->isPressed());
    panel().SkipDialog();
    w().step();
    jump->press(finger, {});
    EXPECT_TRUE(jump->isPressed());
    jump->release(finger, true);
}

TEST_F(StoryTest, ABrokenPanelReferenceNeitherOpensNorStopsTheGame) {
    loadText(R"({"objects": [
      {"name": "GameManager", "components": [{"type": "GameManager"}]},
      {"name": "Runner", "tag": "Player", "components": [{"type": "Rigidbody2D", "gravityScale": 0}, {"type": "BoxCollider2D"}]},
      {"name": "DialogTrigger", "components": [{"type": "BoxCollider2D", "isTrigger": true},
        {"type": "TriggerDialog", "TriggerTime": 0.1}]}]})");
    engine::LogCapture log;
    trigger(*this)->isTriggerTrue();
    w().stepSeconds(1);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(log.contains("ActiveObject"));
}

}  // namespace
}  // namespace story_test
