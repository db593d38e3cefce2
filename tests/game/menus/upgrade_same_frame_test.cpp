// Two upgrade entries pressed in one frame (two fingers) with coins for one of them.
#include <gtest/gtest.h>

#include "game/menus/upgrade_controller.hpp"
#include "menus_fixture.hpp"

using game::UpgradeController;
using menus_test::MenuTest;
using testing_support::TestWorld;

namespace {

// Builds an entry under a given name, so that each one can be pressed separately. The children of
// both entries share the names LV, Buy, Price and Max, which works because the entry refers to
// them by "./" paths from its own object.
std::string entry(const std::string& name, int index) {
    return R"({"name": ")" + name + R"(", "components": [
        {"type": "UpgradeController", "ObjectIndex": )" + std::to_string(index) + R"(, "UpgradePrice": [10, 20, 30, 0],
         "LVtext": "./LV", "NeedCoinsText": "./Buy/Price", "UpgradeButton": "./Buy", "LVMAXButton": "./Max",
         "UpgradeSound": "sfx_coin", "NoCoinsSound": "sfx_no_coins"},
        {"type": "AudioSource", "playOnAwake": false}],
      "children": [{"name": "LV", "components": [{"type": "Text", "text": "LV.?"}]},
                   {"name": "Buy", "children": [{"name": "Price", "components": [{"type": "Text", "text": ""}]}]},
                   {"name": "Max", "active": false}]})";
}

const char* kNotice = R"({"name": "NoEnoughCoins", "components": [{"type": "Image"}, {"type": "Animator", "controller": "MenuNoEnoughCoins"}],
    "children": [{"name": "Label", "components": [{"type": "Text"}]}, {"name": "Coin", "components": [{"type": "Image"}]}]})";

}  // namespace

TEST_F(MenuTest, TwoEntriesPressedInOneFrameWithCoinsForOneBuyOnce) {
    TestWorld w;
    // Index 1 raises PlayerMaxHPLV and index 2 raises PlayerATKLV. 15 coins pay for one price of
    // 10 but not for two.
    w.load(menus_test::scene({menus_test::gameManager(R"(, "PlayerCoins": 15)"), kNotice, entry("MaxHP", 1), entry("Attack", 2)}));
    game::GameManager* gm = menus_test::gameState(w);
    w.step();  // both entries copy the 15 coins and a price of 10
    // Twice in a row: the second pair finds 5 coins, less than either price.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_EQ(w.callOperation(*w.find("MaxHP"), "UpgradeController.Upgrade"), 1);
        // No frame has run since the first press, so this entry's own copy still says 15 coins. It
        // must go by the shared game state, which is down to 5, or the coins would end at -5.
        EXPECT_EQ(w.callOperation(*w.find("Attack"), "UpgradeController.Upgrade"), 1);
        EXPECT_EQ(gm->PlayerCoins, 5);
        EXPECT_GE(gm->PlayerCoins, 0);
        // The sum of both levels counts the purchases, and it stays 1 through the second round as
        // well.
        EXPECT_EQ(gm->PlayerMaxHPLV + gm->PlayerATKLV, 1);
        EXPECT_EQ(saved()["PlayerCoins"].integer, 5);
        // Both entries now copy the 5 coins. MaxHP has moved on to the price of 20 and Attack
        // still asks 10, so the next round is refused twice.
        w.step();
    }
    // The entry pressed first gets the coins.
    EXPECT_EQ(gm->PlayerMaxHPLV, 1);
    EXPECT_EQ(gm->PlayerATKLV, 0);
}
