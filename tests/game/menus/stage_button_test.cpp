// Stage buttons of the stage select: lock, records and rank pictures, and what a press does.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/stage_button.hpp"
#include "menus_fixture.hpp"

using menus_test::MenuTest;
using menus_test::shown;
using testing_support::TestWorld;

namespace {

// Builds one stage card as scene JSON. The button sits on Stage<n>, and each "../" path climbs to
// the card and comes down to a sibling, so moving the button a level deeper would break all of its
// references. Every name carries the number n because the tests look objects up by bare name in
// scenes that hold several cards. The lock and the rank pictures are objects without components:
// only whether they are shown matters.
std::string card(int n, const std::string& sceneName) {
    std::string s = std::to_string(n);
    return R"({"name": "Card)" + s + R"(", "children": [
        {"name": "Stage)" + s + R"(", "components": [{"type": "StageButton", "StageName": ")" + sceneName + R"(", "stageID": )" + s + R"(,
           "lockImage": "../Lock)" + s + R"(", "stageTimeRecordText": "../Time)" + s + R"(", "stageScoreRecordText": "../Score)" + s + R"(",
           "RankImageS": "../S)" + s + R"(", "RankImageA": "../A)" + s + R"(", "RankImageB": "../B)" + s + R"(", "RankImageC": "../C)" + s + R"("}]},
        {"name": "Time)" + s + R"(", "components": [{"type": "Text", "text": "--"}]},
        {"name": "Score)" + s + R"(", "components": [{"type": "Text", "text": "--"}]},
        {"name": "S)" + s + R"("}, {"name": "A)" + s + R"("}, {"name": "B)" + s + R"("}, {"name": "C)" + s + R"("},
        {"name": "Lock)" + s + R"("}]})";
}

// A missing label gives a readable placeholder, so a broken scene fails as a plain text mismatch
// that names the label instead of dereferencing null.
std::string text(TestWorld& w, const std::string& name) {
    auto* t = menus_test::componentOn<engine::Text>(w, name);
    return t ? t->text : "(no label " + name + ")";
}

// Each step of the lookup is guarded, since the message object exists only after a press on a
// stage that has no scene.
std::string messageText(TestWorld& w) {
    engine::GameObject* root = w.find("MenuStageMissing");
    engine::GameObject* label = root ? root->transform().find("Panel/Label") : nullptr;
    auto* t = label ? label->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "(no message)";
}

// Joins the letters of all visible rank pictures, so one comparison proves both that the right
// picture is on and that the others are off: S and B shown together would give "SB".
std::string ranksShown(TestWorld& w, int n) {
    std::string out;
    for (const char* r : {"S", "A", "B", "C"}) {
        if (shown(w, r + std::to_string(n))) out += r;
    }
    return out;
}

// Extra GameManager fields, starting with a comma because they are appended to fields already in
// the object. The arrays are read by stage number, so slot 0 belongs to no card: stage 1 has time
// 12.5 and rank S, stage 2 has score 1234.5 and rank B, stage 3 has both numbers and no rank. Slot
// 4 holds "X", for which a card has no picture.
const char* kRecords = R"(, "unlockID": 3,
    "stageTimeRecord":  [0, 12.5, 0,      98.765, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
    "stageScoreRecord": [0, 0,    1234.5, 77,     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
    "stageRankRecord":  ["", "S", "B", "", "X", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""])";

}  // namespace

TEST_F(MenuTest, StageButtonsShowLocksRecordsAndRanksFromTheGameState) {
    TestWorld w;
    w.load(menus_test::scene({menus_test::gameManager(kRecords), menus_test::kFadeOut, card(1, "Stage001"), card(2, "Stage002"),
                              card(3, "Stage003"), card(4, "Stage004"), card(5, "Stage005")}));
    struct Case {
        int stage;
        bool locked;
        const char* time;
        const char* score;
        const char* ranks;
    };
    // A record of 0 counts as no record and leaves the "--" of the scene. 98.765 must come out as
    // 98.77, so the value is rounded and not cut. With unlockID 3 the lock starts at stage 4.
    const Case cases[] = {
        {1, false, "12.50", "--", "S"},        // a stored time with two decimals; no score keeps the scene's text
        {2, false, "--", "1234.50", "B"},      // scores in the same format, no thousands separator
        {3, false, "98.77", "77.00", ""},      // unlocked up to unlockID itself; no rank, no picture
        {4, true, "--", "--", ""},
        {5, true, "--", "--", ""},             // a rank that is no letter of the four shows none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const std::string n = std::to_string(c.stage);
        EXPECT_EQ(shown(w, "Lock" + n), c.locked);
        EXPECT_EQ(text(w, "Time" + n), c.time);
        EXPECT_EQ(text(w, "Score" + n), c.score);
        EXPECT_EQ(ranksShown(w, c.stage), c.ranks);
        // The card sets no timer, so 0.25 comes from the component itself. The frame counts in the
        // loading test below rest on this value.
        EXPECT_EQ(menus_test::componentOn<game::StageButton>(w, "Stage" + n)->timer, 0.25f);
    }
}

TEST_F(MenuTest, ANewPlayerHasOnlyStageOneOpenAndALockedPressLoadsNothing) {
    // Both scenes exist, so when stage 2 does not load, only the lock can be the reason.
    menus_test::SceneFolder folder({"Stage001", "Stage002"});
    TestWorld w;
    w.load(menus_test::scene({menus_test::gameManager(R"(, "unlockID": 1)"), menus_test::kFadeOut, card(1, "Stage001"), card(2, "Stage002")}));
    EXPECT_FALSE(shown(w, "Lock1"));
    EXPECT_TRUE(shown(w, "Lock2"));
    w.step();
    engine::LogCapture log;
    // The count of 1 shows that the press reached the button. Without this check the test would
    // also pass if the operation were never found.
    EXPECT_EQ(w.callOperation(*w.find("Stage2"), "StageButton.LoadScene"), 1);
    EXPECT_EQ(log.countContaining("關卡未解鎖"), 1);
    // One second is four times the quarter-second delay, so a load started by mistake would have
    // happened by now.
    w.stepSeconds(1);
    EXPECT_FALSE(menus_test::componentOn<game::StageButton>(w, "Stage2")->isPressed);
    EXPECT_EQ(menus_test::componentOn<engine::Animator>(w, "FadeOut")->currentStateName(), "Clear");
    EXPECT_EQ(w.activeSceneName(), "test.json");
}

TEST_F(MenuTest, AnUnlockedStageFadesOutAndLoadsAfterAQuarterSecond) {
    menus_test::SceneFolder folder({"Stage001"});
    TestWorld w;
    w.load(menus_test::scene({menus_test::gameManager(R"(, "unlockID": 1)"), menus_test::kFadeOut, card(1, "Stage001")}));
    w.step();
    // No frame runs between the press and the next step, so that step is frame 1 of the delay.
    w.callOperation(*w.find("Stage1"), "StageButton.LoadScene");
    w.step();
    EXPECT_EQ(menus_test::componentOn<engine::Animator>(w, "FadeOut")->currentStateName(), "FadeOut");
    w.step(13);  // 14 frames: 0.233 s of the 0.25
    EXPECT_EQ(w.activeSceneName(), "test.json");
    // 16 frames make 0.267 s. The check skips frame 15 because 15 / 60 is exactly 0.25, where
    // float rounding of the summed frame times could fall on either side.
    w.step(2);
    EXPECT_EQ(w.activeSceneName(), "Stage001");
}

TEST_F(MenuTest, AStageNotBuiltYetSaysSoOnScreenAndLoadsNothing) {
    struct Case {
        const char* language;
        const char* message;
    };
    // Language 0 gives English and 1 gives Chinese. A value that is neither, here 99, shows both
    // lines joined by a line break.
    const Case cases[] = {{"0", "This stage is still being built"},
                          {"1", "此關卡尚在建造中"},
                          {"99", "This stage is still being built\n此關卡尚在建造中"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        menus_test::SceneFolder folder({"Stage001"});
        TestWorld w;
        // Stage 2 is unlocked by unlockID 24 but missing from the scene folder, so the press gets
        // past the lock and stops at the missing scene.
        w.load(menus_test::scene({menus_test::gameManager(std::string(R"(, "unlockID": 24, "Language": )") + c.language),
                                  menus_test::kFadeOut, card(1, "Stage001"), card(2, "Stage002")}));
        w.step();
        w.callOperation(*w.find("Stage2"), "StageButton.LoadScene");
        w.step();
        ASSERT_TRUE(shown(w, "MenuStageMissing"));
        EXPECT_EQ(messageText(w), c.message);
        // The refused press must leave the button released, otherwise its timer would go on to a
        // load.
        EXPECT_FALSE(menus_test::componentOn<game::StageButton>(w, "Stage2")->isPressed);
        // Pressed again while it shows: still one message.
        w.callOperation(*w.find("Stage2"), "StageButton.LoadScene");
        w.stepSeconds(1);
        int messages = 0;
        // Adds 1 for each live object of that name. Destroyed ones are left out because the
        // world's list may still hold them.
        for (const auto& o : w.objects()) messages += o->name() == "MenuStageMissing" && !o->isDestroyed();
        EXPECT_EQ(messages, 1);
        EXPECT_EQ(menus_test::componentOn<engine::Animator>(w, "FadeOut")->currentStateName(), "Clear");
        EXPECT_EQ(w.activeSceneName(), "test.json");
        // The message was still up one second after the second press and must be gone three
        // seconds later, so its display time may change only within those bounds.
        w.stepSeconds(3);
        EXPECT_FALSE(shown(w, "MenuStageMissing")) << "the message goes away by itself";
        EXPECT_EQ(w.activeSceneName(), "test.json");
    }
}
