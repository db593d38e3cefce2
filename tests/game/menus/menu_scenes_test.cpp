// The game's own menu scenes, loaded from assets/: they run without faults in both languages,
// their buttons reach what they should, and the upgrade prices keep to the economy.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "engine/core/log.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_binding.hpp"
#include "engine/anim/animator.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/menus/stage_button.hpp"
#include "game/menus/stage_scroll.hpp"
#include "game/menus/upgrade_controller.hpp"
#include "menus_fixture.hpp"

using menus_test::MenuTest;
using testing_support::TestWorld;

namespace {

// Loads the game's scenes by name into a TestWorld, steps them through time and checks the active
// scene, panels, clock and saved values that result. Store values are written before a scene is
// loaded, because the worlds of one test share the fixture's save store. Buttons are driven in two
// ways: click runs the bindings directly and passes over the button's input state, while tap goes
// through press and release and can be refused. The price test gathers components from the whole
// scene and compares their sums with the planned stage income.
const char* kMenuScenes[] = {"LogoPage", "StartMenu", "SelectStage", "UpgradePage", "EndScene"};

// Presses a button of the scene as a finger would end it: its click bindings run.
void click(TestWorld& w, const std::string& name) {
    engine::GameObject* go = w.find(name);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
    // with the button not pressed.
    ASSERT_NE(go, nullptr) << name;
    auto* b = go->getComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << name;
    engine::invokeBindings(b->onClick, *b, "onClick");
}

// A finger's tap: refused by a button that takes no input (covered by a dialog, say).
void tap(TestWorld& w, const std::string& name) {
    engine::GameObject* go = w.find(name);
    ASSERT_NE(go, nullptr) << name;
    auto* b = go->getComponent<engine::Button>();
    ASSERT_NE(b, nullptr) << name;
    b->press(engine::holder::script, {});
    b->release(engine::holder::script, true);
}

// Keeps only entries of level Error, in log order. Comparing the returned texts with an empty list
// makes a failure print the messages themselves; warnings do not count.
std::vector<std::string> errors(const engine::LogCapture& log) {
    std::vector<std::string> out;
    for (const auto& e : log.entries()) {
        if (e.level == engine::LogLevel::Error) out.push_back(e.text);
    }
    return out;
}

// Takes at most one T from each object. The world owns the components, so the pointers must not be
// used once it is gone.
template <class T>
std::vector<T*> all(TestWorld& w) {
    std::vector<T*> out;
    for (const auto& o : w.objects()) {
        if (T* t = o->getComponent<T>()) out.push_back(t);
    }
    return out;
}

// Rank pay of a stage as the economy plans it: S = 150 + 40 x stage, A about 70 % of S.
int rankA(int stage) { return (150 + 40 * stage) * 7 / 10; }

}  // namespace

TEST_F(MenuTest, EveryMenuSceneRunsWithoutFaultsInBothLanguages) {
    for (int language : {0, 1}) {
        for (const char* name : kMenuScenes) {
            SCOPED_TRACE(std::string(name) + " language " + std::to_string(language));
            // Ten rounds share one store, so it is emptied first: nothing a previous scene saved
            // may reach the next one.
            engine::saveStore().deleteAll();
            engine::saveStore().setInt("GameSetting_Language", language);
            engine::saveStore().setInt("playerUnlockID", 5);
            engine::clearFaultMemory();
            // Declared before the world so that it already listens while the scene loads and is
            // destroyed only after the world.
            engine::LogCapture log;
            TestWorld w;
            ASSERT_TRUE(w.loadSceneNow(name));
            // Must stay shorter than the logo's wait: with a known language LogoPage moves on to
            // StartMenu, which the next test sees after 2.5 s.
            w.stepSeconds(1.5f);
            EXPECT_EQ(errors(log), std::vector<std::string>{});
            EXPECT_NE(w.find("FadeOut"), nullptr);
            EXPECT_EQ(w.activeSceneName(), name) << "no menu scene leaves by itself within 1.5 s";
        }
    }
}

TEST_F(MenuTest, TheLogoPageAsksForTheLanguageOnAFreshStoreAndGoesOnToTheTitle) {
    {
        // The block destroys this world before the store is reopened, so the second world can know
        // the language only from what was saved.
        TestWorld w;
        ASSERT_TRUE(w.loadSceneNow("LogoPage"));
        EXPECT_EQ(menus_test::gameState(w)->ADCounter, 6) << "the first scene starts the advert counter";
        w.stepSeconds(2.5f);
        ASSERT_TRUE(menus_test::shown(w, "LanguagePanel"));
        click(w, "Chinese");
        w.step();
        EXPECT_EQ(w.activeSceneName(), "StartMenu");
        // Read from the save file on disk, not from the open store: the choice must have been
        // written by now without a flush from the test.
        EXPECT_EQ(saved()["GameSetting_Language"].integer, 1);
        w.step();
        // Searched below the button's own transform, so a "Label" belonging to another button
        // cannot be picked up.
        engine::GameObject* startLabel = w.find("StartButton")->transform().find("Label");
        ASSERT_NE(startLabel, nullptr);
        EXPECT_EQ(startLabel->getComponent<engine::Text>()->text, "開始遊戲");
    }
    // With the language known, the logo goes straight on.
    engine::reopenSaveStore();
    TestWorld w;
    ASSERT_TRUE(w.loadSceneNow("LogoPage"));
    w.stepSeconds(2.5f);
    EXPECT_EQ(w.activeSceneName(), "StartMenu");
}

TEST_F(MenuTest, TheTitleMenuButtonsLeadWhereTheySay) {
    struct Case {
        const char* button;
        const char* scene;
    };
    const Case cases[] = {{"StartButton", "SelectStage"}, {"UpgradeButton", "UpgradePage"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TestWorld w;
        ASSERT_TRUE(w.loadSceneNow("StartMenu"));
        w.stepSeconds(0.5f);
        click(w, c.button);
        w.stepSeconds(0.5f);
        EXPECT_EQ(w.activeSceneName(), c.scene);
        w.stepSeconds(0.5f);
        // Both target scenes need an object called BackButton for this shared way back.
        click(w, "BackButton");
        w.stepSeconds(0.5f);
        EXPECT_EQ(w.activeSceneName(), "StartMenu");
    }
    TestWorld w;
    ASSERT_TRUE(w.loadSceneNow("StartMenu"));
    w.stepSeconds(0.5f);
    click(w, "SettingsButton");
    EXPECT_TRUE(menus_test::shown(w, "SettingsPanel"));
    EXPECT_NE(w.find("GameVolumeSlider"), nullptr);
    click(w, "SettingsOkButton");
    EXPECT_FALSE(menus_test::shown(w, "SettingsPanel"));
    click(w, "StaffButton");
    EXPECT_TRUE(menus_test::shown(w, "StaffPanel"));
    click(w, "StaffBackButton");
    EXPECT_FALSE(menus_test::shown(w, "StaffPanel"));
    // The key is only queued here and needs a frame to be handled, unlike the clicks above, whose
    // effect is checked at once.
    menus_test::pressBack();
    w.step();
    EXPECT_TRUE(menus_test::shown(w, "ExitPanel"));
    EXPECT_EQ(w.time().timeScale, 0);
    click(w, "StayButton");
    EXPECT_FALSE(menus_test::shown(w, "ExitPanel"));
    EXPECT_EQ(w.time().timeScale, 1);
}

TEST_F(MenuTest, TheMaintenancePanelIsOnlyOfferedWithTheDebugMenus) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        // The switch outlives the world, so it is set before each load; the fixture's TearDown
        // restores the earlier value.
        engine::setDebugMenus(on);
        TestWorld w;
        ASSERT_TRUE(w.loadSceneNow("StartMenu"));
        w.step();
        EXPECT_EQ(w.find("DebugButton") != nullptr, on);
    }
}

TEST_F(MenuTest, TheStageSelectListsTwentyFourStagesOnEightPages) {
    engine::saveStore().setInt("playerUnlockID", 4);
    engine::saveStore().setInt("playerPlayedPageIndex", 1);
    TestWorld w;
    ASSERT_TRUE(w.loadSceneNow("SelectStage"));
    w.step();
    std::map<int, game::StageButton*> stages;
    // Keyed by stageID, so a repeated id would take the place of the earlier entry. Size 24
    // together with the lookups of 1 to 24 proves that the ids are exactly those.
    for (auto* s : all<game::StageButton>(w)) stages[s->stageID] = s;
    ASSERT_EQ(stages.size(), 24u);
    for (int n = 1; n <= 24; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(stages.count(n));
        EXPECT_EQ(stages[n]->StageName, game::stageSceneName(n));
        // With unlock ID 4, stage 4 itself is open and stage 5 is the first with its lock shown.
        EXPECT_EQ(stages[n]->lockImage->activeSelf(), n > 4);
        // Stage n sits on page (n - 1) / 3.
        EXPECT_EQ(stages[n]->gameObject().parent()->parent()->name(), "Page" + std::to_string((n - 1) / 3 + 1));
    }
    auto* strip = menus_test::componentOn<game::StageScroll>(w, "Stages");
    ASSERT_NE(strip, nullptr);
    // The strip opens at the saved page index set before the load, not at the first page.
    EXPECT_EQ(strip->index, 1);
    EXPECT_EQ(strip->toggleArray.size(), 8u);
    click(w, "PageDownButton");
    EXPECT_EQ(strip->index, 2);
    EXPECT_EQ(menus_test::gameState(w)->PlayedPageIndex, 2) << "the page buttons remember the page";
}

TEST_F(MenuTest, UpgradePricesKeepToTheEconomy) {
    TestWorld w;
    ASSERT_TRUE(w.loadSceneNow("UpgradePage"));
    std::map<int, game::UpgradeController*> entries;
    for (auto* u : all<game::UpgradeController>(w)) entries[u->ObjectIndex] = u;
    ASSERT_EQ(entries.size(), 10u);
    // Sums what it takes to buy an entry out. A list of 4 prices counts its first 3, a list of 2
    // only its first. The list must not be empty, since end() - 1 would then be invalid.
    auto cost = [&](int index) {
        const auto& p = entries.at(index)->UpgradePrice;
        return std::accumulate(p.begin(), p.end() - 1, 0);  // the last price is never paid
    };
    // Slot 0 is a filler, so that sizes[i] lines up with ObjectIndex, which runs from 1 to 10.
    const std::size_t sizes[] = {0, 11, 11, 11, 11, 11, 2, 2, 2, 2, 4};
    int everything = 0;
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries.at(i)->UpgradePrice.size(), sizes[i]) << "one price per level up to the maximum";
        // Stops before the last price, which need not be higher than the one before. With 11
        // prices k runs from 1 to 9; with 2 there is nothing to compare.
        for (std::size_t k = 1; k + 1 < entries.at(i)->UpgradePrice.size(); ++k) {
            EXPECT_GT(entries.at(i)->UpgradePrice[k], entries.at(i)->UpgradePrice[k - 1]) << "prices rise per level";
        }
        everything += cost(i);
    }
    // rankA comes to 105 + 28 x stage, so 133 for stage 1 and 777 for stage 24. The sum is 10920,
    // and the total price may lie about 1092 to either side of it.
    int allA = 0;
    for (int stage = 1; stage <= 24; ++stage) allA += rankA(stage);
    EXPECT_NEAR(everything, allA, allA * 0.1) << "buying everything takes about rank A in every stage once";
    // The four movement and shooting skills are all affordable after rank A in stages 1 to 8.
    int early = 0;
    // Stages 1 to 8 add up to 1848.
    for (int stage = 1; stage <= 8; ++stage) early += rankA(stage);
    EXPECT_LE(cost(6) + cost(7) + cost(8) + cost(9), early);
    // ... and the first energy-burst charge with them by stage 10.
    int byTen = early + rankA(9) + rankA(10);
    // Stages 9 and 10 add 357 and 385, which makes 2590. Only the first price of entry 10 is
    // counted here.
    EXPECT_LE(cost(6) + cost(7) + cost(8) + cost(9) + entries.at(10)->UpgradePrice[0], byTen);

    // A purchase through the page's own button.
    menus_test::gameState(w)->PlayerCoins = 1000;
    // The coins were changed directly on the game state, so the page gets two frames to run before
    // the click.
    w.step(2);
    click(w, "MaxHPUpgradeButton");
    EXPECT_EQ(menus_test::gameState(w)->PlayerMaxHPLV, 1);
    EXPECT_EQ(saved()["PlayerCoins"].integer, 1000 - entries.at(1)->UpgradePrice[0]);
    menus_test::gameState(w)->PlayerCoins = 0;
    w.step(2);
    click(w, "SprintUpgradeButton");
    w.step();
    EXPECT_EQ(menus_test::componentOn<engine::Animator>(w, "NoEnoughCoins")->currentStateName(), "NoEnoughCoins");
}

TEST_F(MenuTest, TheEndSceneLeadsBackToTheTitle) {
    TestWorld w;
    ASSERT_TRUE(w.loadSceneNow("EndScene"));
    w.stepSeconds(1);
    // The closing story dialog is open over the scene: the title button does not act through it.
    tap(w, "TitleButton");
    w.stepSeconds(0.5f);
    EXPECT_EQ(w.activeSceneName(), "EndScene");
    // Skipping closes the dialog; after one frame the same tap on the title button is accepted.
    tap(w, "ButtonSkip");
    w.step();
    tap(w, "TitleButton");
    w.stepSeconds(0.5f);
    EXPECT_EQ(w.activeSceneName(), "StartMenu");
    TestWorld back;
    ASSERT_TRUE(back.loadSceneNow("EndScene"));
    // The earlier world still exists but is not stepped, so the queued back key is handled by this
    // one.
    back.step();
    menus_test::pressBack();
    back.step();
    EXPECT_EQ(back.activeSceneName(), "StartMenu");
    // The back key while the closing dialog stands the game still: the title menu runs.
    TestWorld during;
    ASSERT_TRUE(during.loadSceneNow("EndScene"));
    during.stepSeconds(1);
    // Makes sure the dialog has really stopped the clock; otherwise this would only repeat the
    // case above.
    ASSERT_EQ(during.time().timeScale, 0.0f);
    menus_test::pressBack();
    during.step();
    EXPECT_EQ(during.activeSceneName(), "StartMenu");
    EXPECT_EQ(during.time().timeScale, 1.0f);
}
