// The upgrade page entries: prices, refusals, the maximum levels and the save written at once.
#include <gtest/gtest.h>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/silent_backend.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/upgrade_controller.hpp"
#include "menus_fixture.hpp"

using engine::AudioEventKind;
using game::GameManager;
using game::UpgradeController;
using menus_test::MenuTest;
using testing_support::TestWorld;

namespace {

// One entry as the page lays it out: level label, buy button with its price, hidden MAX button.
std::string entry(int index, const std::string& prices) {
    // The "./" paths start at the entry itself. Buy carries no Button component, since the tests
    // call the Upgrade operation directly. Max starts hidden, so a test that sees it shown knows
    // the entry switched it on.
    return R"({"name": "Entry", "components": [
        {"type": "UpgradeController", "ObjectIndex": )" + std::to_string(index) + R"(, "UpgradePrice": )" + prices + R"(,
         "LVtext": "./LV", "NeedCoinsText": "./Buy/Price", "UpgradeButton": "./Buy", "LVMAXButton": "./Max",
         "UpgradeSound": "sfx_coin", "NoCoinsSound": "sfx_no_coins"},
        {"type": "AudioSource", "playOnAwake": false}],
      "children": [{"name": "LV", "components": [{"type": "Text", "text": "LV.?"}]},
                   {"name": "Buy", "children": [{"name": "Price", "components": [{"type": "Text", "text": ""}]}]},
                   {"name": "Max", "active": false}]})";
}

// The entry looks for this object by its name and reports a fault when no active one exists, so
// the name must stay as it is.
const char* kNotice = R"({"name": "NoEnoughCoins", "components": [{"type": "Image"}, {"type": "Animator", "controller": "MenuNoEnoughCoins"}],
    "children": [{"name": "Label", "components": [{"type": "Text"}]}, {"name": "Coin", "components": [{"type": "Image"}]}]})";

// Slot i is the price of going from level i to i + 1: level 0 costs 10 and level 9 costs 1500. The
// closing 0 belongs to level 10, the maximum, which is still read but never sold.
const char* kStatPrices = "[10, 20, 30, 40, 50, 60, 70, 80, 90, 1500, 0]";

// One loaded upgrade page with shortcuts into its world. gm and up point at components owned by w
// and must not be used after the page is gone. The constructor runs one frame because the entry
// works from copies taken during a frame, so a purchase may follow at once.
struct Page {
    TestWorld w;
    GameManager* gm = nullptr;
    UpgradeController* up = nullptr;
    Page(int index, const std::string& prices, const std::string& gmFields) {
        w.load(menus_test::scene({menus_test::gameManager(gmFields), kNotice, entry(index, prices)}));
        gm = menus_test::gameState(w);
        up = menus_test::componentOn<UpgradeController>(w, "Entry");
        w.step();  // the entry copies coins, level and price
    }
    // Exactly one handler must take the press, otherwise a test that expects a refusal could pass
    // without any press having happened.
    void buy() { ASSERT_EQ(w.callOperation(*w.find("Entry"), "UpgradeController.Upgrade"), 1); }
    std::string label(const char* name) { return menus_test::componentOn<engine::Text>(w, name)->text; }
    // Counts the one-shot plays of one clip recorded by the silent audio backend, so no sound
    // device is needed. Each page has its own world, which keeps the counts of different cases
    // apart.
    std::size_t oneShots(const char* clip) {
        return w.subsystem<engine::AudioSystem>()->silent()->recordsOf(AudioEventKind::OneShot, clip).size();
    }
    std::string noticeState() { return menus_test::componentOn<engine::Animator>(w, "NoEnoughCoins")->currentStateName(); }
};

}  // namespace

TEST_F(MenuTest, APurchaseTakesThePriceRaisesTheLevelAndSavesAtOnce) {
    struct Case {
        const char* what;
        int index;
        const char* levelField;  // also the save key
        int level;
        int coins;
        const char* prices;
        int levelAfter;
        int coinsAfter;
    };
    // Covers every index from 1 to 10, so a swapped pair of skills shows up as the wrong field or
    // the wrong save key. For example, attack at level 4 costs slot 4, which is 50, and 100 coins
    // become 50. The skills use short tables whose last 0 again stands for the maximum level.
    const Case cases[] = {
        {"coins equal to the price leave 0", 1, "PlayerMaxHPLV", 0, 10, kStatPrices, 1, 0},
        {"attack", 2, "PlayerATKLV", 4, 100, kStatPrices, 5, 50},
        {"hurt time", 3, "PlayerHurtTimeLV", 2, 31, kStatPrices, 3, 1},
        {"invincible time", 4, "PlayerInvincibleTimeLV", 0, 11, kStatPrices, 1, 1},
        {"a stat from 9 to 10", 5, "PlayerSpeedLV", 9, 2000, kStatPrices, 10, 500},
        {"double jump", 6, "PlayerDoubleJumpSkillLV", 0, 300, "[200, 0]", 1, 100},
        {"7 is the sprint skill", 7, "PlayerSprintSkillLV", 0, 300, "[300, 0]", 1, 0},
        {"8 is the back-jump skill", 8, "PlayerBackJumpSkillLV", 0, 300, "[250, 0]", 1, 50},
        {"auto shoot", 9, "PlayerAutoShootSkillLV", 0, 450, "[450, 0]", 1, 0},
        {"energy burst, third charge", 10, "PlayerEnergyBurstSkillLV", 2, 1000, "[300, 650, 1000, 0]", 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The save store outlives the page, so rows written by the case before, PlayerCoins above
        // all, could otherwise satisfy the checks of this one.
        engine::saveStore().deleteAll();
        Page p(c.index, c.prices,
               std::string(R"(, "PlayerCoins": )") + std::to_string(c.coins) + R"(, ")" + c.levelField + R"(": )" +
                   std::to_string(c.level));
        p.buy();
        // levelField turns the entry's index into a pointer to the matching level in the game
        // state, and null means that the index has none. The ASSERT has to come before the
        // dereference.
        auto* field = UpgradeController::levelField(*p.gm, c.index);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(*field, c.levelAfter);
        EXPECT_EQ(p.gm->PlayerCoins, c.coinsAfter);
        // Read without running another frame: the save must have been written within the press
        // itself.
        auto rows = saved();
        EXPECT_EQ(rows[c.levelField].integer, c.levelAfter);
        EXPECT_EQ(rows["PlayerCoins"].integer, c.coinsAfter);
        EXPECT_EQ(p.oneShots("sfx_coin"), 1u);
        EXPECT_EQ(p.oneShots("sfx_no_coins"), 0u);
    }
}

TEST_F(MenuTest, OneCoinShortIsRefusedWithTheNoticeAndTheSoundAndNothingSaved) {
    // Attack at level 4 costs 50, so 49 coins are one short. This is the other side of the first
    // purchase case, where coins equal to the price are enough.
    Page p(2, kStatPrices, R"(, "PlayerCoins": 49, "PlayerATKLV": 4)");
    engine::LogCapture log;
    p.buy();
    EXPECT_EQ(log.countContaining("金幣不足"), 1);
    EXPECT_EQ(p.gm->PlayerCoins, 49);
    EXPECT_EQ(p.gm->PlayerATKLV, 4);
    EXPECT_TRUE(saved().empty());
    EXPECT_EQ(p.oneShots("sfx_no_coins"), 1u);
    EXPECT_EQ(p.oneShots("sfx_coin"), 0u);
    // The animator needs a frame to act on the trigger, so the state is checked only after this
    // step.
    p.w.step();
    EXPECT_EQ(p.noticeState(), "NoEnoughCoins");
    // The notice goes away by itself.
    p.w.stepSeconds(2);
    EXPECT_EQ(p.noticeState(), "Hidden");
}

TEST_F(MenuTest, AtTheMaximumTheBuyButtonGivesWayToTheMaxButtonFromTheNextFrame) {
    // Level 9 is the last one that can be bought, for 1500 of the 5000 coins.
    Page p(1, kStatPrices, R"(, "PlayerCoins": 5000, "PlayerMaxHPLV": 9)");
    EXPECT_TRUE(menus_test::shown(p.w, "Buy"));
    EXPECT_EQ(p.label("LV"), "LV.9");
    p.buy();
    EXPECT_TRUE(menus_test::shown(p.w, "Buy")) << "the page changes on the frame after the purchase";
    p.w.step();
    EXPECT_FALSE(menus_test::shown(p.w, "Buy"));
    EXPECT_TRUE(menus_test::shown(p.w, "Max"));
    EXPECT_EQ(p.label("LV"), "LV.10");
    // Slot 10 of the table, the closing 0. A table without that slot would have no price of its
    // own for the maximum level.
    EXPECT_EQ(p.up->NeedCoins, 0) << "the price at the maximum level is still read";
}

TEST_F(MenuTest, TheEnergyBurstSellsThreeChargesThenShowsMax) {
    Page p(10, "[300, 650, 1000, 0]", R"(, "PlayerCoins": 5000)");
    for (int want = 1; want <= 3; ++want) {
        SCOPED_TRACE(want);
        EXPECT_TRUE(menus_test::shown(p.w, "Buy"));
        p.buy();
        EXPECT_EQ(p.gm->PlayerEnergyBurstSkillLV, want);
        EXPECT_EQ(saved()["PlayerEnergyBurstSkillLV"].integer, want);
        // Lets the entry copy the new level and coins before the next round, so that the second
        // charge costs 650 and the third 1000.
        p.w.step();
    }
    EXPECT_EQ(p.gm->PlayerCoins, 5000 - 300 - 650 - 1000);
    // Level 3 is the last slot of the four-entry table, so here the maximum comes after three
    // purchases and not after ten.
    EXPECT_FALSE(menus_test::shown(p.w, "Buy"));
    EXPECT_TRUE(menus_test::shown(p.w, "Max"));
}

TEST_F(MenuTest, ThePriceLabelLagsOneFrameBehindALevelChange) {
    Page p(1, kStatPrices, R"(, "PlayerCoins": 5000, "PlayerMaxHPLV": 8)");
    // Within a frame the label is written before the price is read, so it shows what the frame
    // before had found. On the first frame that is the starting value 0.
    EXPECT_EQ(p.label("Price"), "0") << "the first frame shows the price before any was read";
    p.w.step();
    EXPECT_EQ(p.label("Price"), "90");
    p.buy();
    p.w.step();
    EXPECT_EQ(p.label("LV"), "LV.9");
    // The level label is already new while the price label still shows 90, the cost of level 8.
    // The 1500 for level 9 is read in this same frame and appears in the next one.
    EXPECT_EQ(p.label("Price"), "90");
    p.w.step();
    EXPECT_EQ(p.label("Price"), "1,500") << "prices show thousands separators";
}

TEST_F(MenuTest, LeavingThePageAndComingBackShowsTheSameLevelsAndButtons) {
    {
        // The braces end the first page before the second world is loaded, so the purchase can
        // pass from one to the other only through the save store.
        Page p(7, "[300, 0]", R"(, "PlayerCoins": 300)");
        p.buy();
    }
    TestWorld w;
    // This GameManager gets no fields from the scene. LV.1 and the Max button can therefore come
    // only from what LoadData reads back.
    w.load(menus_test::scene({R"({"name": "GameManager", "components": [{"type": "GameManager"}, {"type": "LoadData"}]})", kNotice,
                              entry(7, "[300, 0]")}));
    w.step();
    EXPECT_FALSE(menus_test::shown(w, "Buy"));
    EXPECT_TRUE(menus_test::shown(w, "Max"));
    EXPECT_EQ(menus_test::componentOn<engine::Text>(w, "LV")->text, "LV.1");
}

TEST_F(MenuTest, BrokenEntriesAreReportedAndNeverCrash) {
    struct Case {
        const char* what;
        int index;
        const char* prices;
        const char* gmFields;
        const char* fault;
    };
    const Case cases[] = {
        {"an index outside 1 to 10", 11, kStatPrices, R"(, "PlayerCoins": 100)", "ObjectIndex 11 is not 1 to 10"},
        {"no prices", 1, "[]", R"(, "PlayerCoins": 100)", "UpgradePrice has no prices"},
        {"a stored level past the table", 1, "[10, 20]", R"(, "PlayerCoins": 100, "PlayerMaxHPLV": 50)", ""},
        {"a negative stored level", 1, "[10, 20]", R"(, "PlayerCoins": 100, "PlayerMaxHPLV": -3)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reported faults are remembered so that they are logged once. Without clearing that
        // memory, a fault already seen earlier would stay silent and the count would be 0.
        engine::clearFaultMemory();
        // The capture must start before the page is built, because the constructor already runs
        // the first frame and the fault may appear there.
        engine::LogCapture log;
        Page p(c.index, c.prices, c.gmFields);
        // Together with the constructor's frame this makes three frames, enough to catch a fault
        // that repeats.
        p.w.step(2);
        if (*c.fault) {
            EXPECT_EQ(log.countContaining(c.fault), 1) << "reported once, not every frame";
        }
        if (c.index == 1 && std::string(c.prices) == "[10, 20]") {
            // Out-of-range levels read the nearest price.
            EXPECT_EQ(p.up->NeedCoins, p.gm->PlayerMaxHPLV < 0 ? 10 : 20);
        }
    }
    // Without the game state or the notice the entry reports and does nothing.
    engine::clearFaultMemory();
    engine::LogCapture log;
    TestWorld w;
    // The scene holds only the entry: no GameManager to buy from and no notice to show. The press
    // must still reach its handler, and both gaps must appear in the log.
    w.load(menus_test::scene({entry(1, kStatPrices)}));
    w.step();
    EXPECT_EQ(w.callOperation(*w.find("Entry"), "Upgrade"), 1);
    EXPECT_TRUE(log.contains("no active object named \"NoEnoughCoins\""));
    EXPECT_TRUE(log.contains("GameManager"));
}
