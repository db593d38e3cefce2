// The language choice on first start, labels and objects per language, the volume slider and
// the story-dialog switch.
#include <gtest/gtest.h>

#include "engine/audio/master_volume.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "menus_fixture.hpp"

using menus_test::MenuTest;
using menus_test::shown;
using testing_support::TestWorld;

namespace {

// The first scene as the game has it: the game state loaded from the store, the language check
// and its choice panel.
std::string firstScene() {
    // The panel starts inactive, which is why the tests reach its two buttons with
    // findIncludingInactive. English is code 0 and Chinese code 1; GameManager sets no language
    // here, so the value comes from the store or the default.
    return menus_test::scene({R"({"name": "GameManager", "components": [{"type": "GameManager"}, {"type": "LoadData"}]})",
                              R"({"name": "Logo", "components": [{"type": "LanguageCheck", "LanguageSettingUI": "Panel"}]})",
                              R"({"name": "Panel", "active": false, "children": [
                                  {"name": "English", "components": [{"type": "SetLanguage", "Language": 0}]},
                                  {"name": "Chinese", "components": [{"type": "SetLanguage", "Language": 1}]}]})"});
}

// The scene does not get its language check by loading alone in these tests; they call it when
// they are ready. The ASSERT leaves only this helper on failure, so the calling test goes on.
void check(TestWorld& w) { ASSERT_EQ(w.callOperation(*w.find("Logo"), "languageCheck"), 1); }

}  // namespace

TEST_F(MenuTest, AFreshStoreAsksForTheLanguageOnceAndAChoiceIsSavedAtOnce) {
    menus_test::SceneFolder folder({"StartMenu"});
    {
        TestWorld w;
        w.load(firstScene());
        // With nothing stored the language is 99, the value that makes the check ask.
        EXPECT_EQ(menus_test::gameState(w)->Language, 99);
        check(w);
        w.step();
        EXPECT_TRUE(shown(w, "Panel"));
        EXPECT_EQ(w.activeSceneName(), "test.json") << "the screen stays while the player chooses";
        ASSERT_EQ(w.callOperation(*w.findIncludingInactive("English"), "setLanguage"), 1);
        // Read before the next step, so the choice must have been written inside the call itself,
        // ahead of the change to StartMenu.
        EXPECT_EQ(saved()["GameSetting_Language"].integer, 0);
        w.step();
        EXPECT_EQ(w.activeSceneName(), "StartMenu");
    }
    // The next start goes straight on.
    engine::reopenSaveStore();
    // A second world on the reopened store plays the next start. The first world is gone by now,
    // so the 0 below can only have come from what was saved.
    TestWorld w;
    w.load(firstScene());
    EXPECT_EQ(menus_test::gameState(w)->Language, 0);
    check(w);
    w.step();
    EXPECT_EQ(w.activeSceneName(), "StartMenu");
    EXPECT_FALSE(shown(w, "Panel"));
}

TEST_F(MenuTest, AfterAFullResetTheLanguageIsAskedAgainAndUnknownCodesDoNotAsk) {
    menus_test::SceneFolder folder({"StartMenu", "LogoPage"});
    {
        TestWorld w;
        w.load(firstScene());
        // Chinese is saved first so that there is a choice for Reset to undo. Without it the panel
        // in the next block would prove nothing, as an empty store asks anyway.
        w.callOperation(*w.findIncludingInactive("Chinese"), "setLanguage");
        EXPECT_EQ(saved()["GameSetting_Language"].integer, 1);
        menus_test::gameState(w)->Reset();
    }
    {
        engine::reopenSaveStore();
        TestWorld w;
        w.load(firstScene());
        check(w);
        w.step();
        EXPECT_TRUE(shown(w, "Panel"));
    }
    // Written straight into the table because the buttons offer only 0 and 1. The store is
    // reopened afterwards so that the next world reads the new value. Code 5 names no language,
    // yet the check goes on to StartMenu: it asks for a missing choice, not for an unknown one.
    store_test::execRaw(savePath(), "INSERT OR REPLACE INTO kv VALUES ('GameSetting_Language', 5)");
    engine::reopenSaveStore();
    TestWorld w;
    w.load(firstScene());
    check(w);
    w.step();
    EXPECT_EQ(w.activeSceneName(), "StartMenu");
}

TEST_F(MenuTest, LabelsAndObjectsFollowTheLanguageWhenTheyFirstRun) {
    struct Case {
        int language;
        const char* label;
        bool englishShown;
        bool chineseShown;
    };
    // Codes 99 and 5 match neither language, so the label keeps the text it was authored with and
    // both pictures are hidden. There is no fallback to English.
    const Case cases[] = {{0, "Start", true, false}, {1, "開始遊戲", false, true}, {99, "Start 開始", false, false}, {5, "Start 開始", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        TestWorld w;
        w.load(menus_test::scene({menus_test::gameManager(", \"Language\": " + std::to_string(c.language)),
                                  R"({"name": "Label", "components": [{"type": "Text", "text": "Start 開始"},
                                      {"type": "LanguageController", "Text0": "Start", "Text1": "開始遊戲"}]})",
                                  R"({"name": "EnglishArt", "components": [{"type": "LanguageUISwitcher", "Language": 0}]})",
                                  R"({"name": "ChineseArt", "components": [{"type": "LanguageUISwitcher", "Language": 1}]})"}));
        w.step();
        EXPECT_EQ(menus_test::componentOn<engine::Text>(w, "Label")->text, c.label);
        EXPECT_EQ(shown(w, "EnglishArt"), c.englishShown);
        EXPECT_EQ(shown(w, "ChineseArt"), c.chineseShown);
        // Picked once: a later change of language does not rewrite the label.
        menus_test::gameState(w)->Language = c.language == 0 ? 1 : 0;
        // Gives the label a chance to react to the changed code. For 99 and 5 the code is now 0,
        // so a label that followed it would turn from the mixed text into "Start".
        w.step();
        EXPECT_EQ(menus_test::componentOn<engine::Text>(w, "Label")->text, c.label);
    }
}

TEST_F(MenuTest, TheVolumeSliderSetsTheMasterVolumeAndShowsItInPercent) {
    // Set before the scene loads, because the slider takes its starting value from here. The
    // slider is authored at 1, so reading 0.4 later shows that the value was really taken over.
    engine::setMasterVolume(0.4f);
    TestWorld w;
    w.load(menus_test::scene({menus_test::gameManager(R"(, "GameVolume": 0.4)"),
                              R"({"name": "GameVolumeSlider", "components": [{"type": "Slider", "value": 1,
                                  "onValueChanged": [{"target": ".", "op": "GameVolumeSetting.ChangeGameVolume"}]},
                                  {"type": "GameVolumeSetting", "GameVolumePercentage": "Percent"}]})",
                              R"({"name": "Percent", "components": [{"type": "Text", "text": "?"}]})"}));
    w.step();
    auto* slider = menus_test::componentOn<engine::Slider>(w, "GameVolumeSlider");
    auto* percent = menus_test::componentOn<engine::Text>(w, "Percent");
    EXPECT_FLOAT_EQ(slider->value, 0.4f) << "starts at the master volume";
    EXPECT_EQ(percent->text, "40%");
    struct Case {
        float value;
        const char* label;
    };
    // Covers both ends of the range and a value that is not a whole percent: 0.333 is 33.3 percent
    // and shows as 33%.
    for (const Case& c : {Case{0.75f, "75%"}, Case{0, "0%"}, Case{0.333f, "33%"}, Case{1, "100%"}}) {
        SCOPED_TRACE(c.label);
        // No step follows, so the label, the master volume and the game state must all be updated
        // inside this call, through the slider's onValueChanged.
        slider->applyInputValue(c.value);
        EXPECT_EQ(percent->text, c.label);
        EXPECT_FLOAT_EQ(engine::masterVolume(), c.value);
        EXPECT_FLOAT_EQ(menus_test::gameState(w)->GameVolume, c.value);
    }
    EXPECT_TRUE(saved().empty()) << "saved with the next Save, not at once";
}

TEST_F(MenuTest, TheStoryDialogSwitchStartsFromTheSettingAndWritesItBack) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE(stored);
        TestWorld w;
        // The toggle is authored opposite to the stored setting, so the component has to flip it
        // at the start. With 1 stored it begins off and must be on after the first step.
        w.load(menus_test::scene({menus_test::gameManager(", \"ShowStoryDialog\": " + std::to_string(stored)),
                                  R"({"name": "StoryDialogToggle", "components": [{"type": "Toggle", "isOn": )" +
                                      std::string(stored ? "false" : "true") + R"(,
                                      "onValueChanged": [{"target": ".", "op": "ShowStoryDialogSetting.ChangeSetting"}]},
                                      {"type": "ShowStoryDialogSetting"}]})"}));
        w.step();
        auto* toggle = menus_test::componentOn<engine::Toggle>(w, "StoryDialogToggle");
        EXPECT_EQ(toggle->isOn, stored == 1);
        // The flip at the start must not reach the setting as if the player had made it.
        EXPECT_EQ(menus_test::gameState(w)->ShowStoryDialog, stored) << "setting the switch up changes nothing";
        // Now a real change, to the opposite of the setting: with 0 stored the toggle goes on and
        // 1 is written, with 1 stored it goes off and 0 is written. This happens within the call
        // and only in the game state; the store stays empty.
        toggle->setIsOn(stored == 0);
        EXPECT_EQ(menus_test::gameState(w)->ShowStoryDialog, stored == 0 ? 1 : 0);
        EXPECT_TRUE(saved().empty());
    }
}
