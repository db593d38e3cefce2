// The whole game in one run, as a new player plays it: from a fresh save on the logo page
// (language chosen, story dialogs switched off on the settings panel), every stage in order
// through the stage select, each played by its route from tests/e2e/routes/, the coins of the
// clears spent on the upgrade page on exactly the loadout the next stage's route was recorded
// with, adverts closed when they come, and after the last stage the end scene and the title.
// The outcome is read back from the save file, and again after a restart through the stage
// select's cards. Stages are built one world at a time: the run covers the unbroken run of built
// stages from stage 1 and says where it ends while the later ones are missing.
//
// A route counts its frames from its scene's start in a run that starts in the stage; here the
// stage loads in the middle of the run, so its lines are played from the frame the stage became
// active (each scene load restarts the random sequence from the run's seed, see World).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "app/save_state.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/menus/stage_button.hpp"
#include "game/menus/stage_scroll.hpp"
#include "game/menus/upgrade_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/state/game_manager.hpp"
#include "game_player.hpp"

namespace {

namespace fs = std::filesystem;

const std::string kRoutes = std::string(BURST_TEST_DIR) + "/e2e/routes";
constexpr int kStages = 24;

// The ten upgrades: the save key of the level and the name of the entry on the upgrade page
// ("<name>Entry", bought with "<name>UpgradeButton").
struct Upgrade {
    const char* key;
    const char* entry;
};
const Upgrade kUpgrades[] = {{"PlayerMaxHPLV", "MaxHP"},
                             {"PlayerATKLV", "ATK"},
                             {"PlayerHurtTimeLV", "HurtTime"},
                             {"PlayerInvincibleTimeLV", "InvincibleTime"},
                             {"PlayerSpeedLV", "Speed"},
                             {"PlayerDoubleJumpSkillLV", "DoubleJump"},
                             {"PlayerSprintSkillLV", "Sprint"},
                             {"PlayerBackJumpSkillLV", "BackJump"},
                             {"PlayerAutoShootSkillLV", "AutoShoot"},
                             {"PlayerEnergyBurstSkillLV", "EnergyBurst"}};

struct StageRoute {
    int stage = 0;
    std::string scene;
    std::string saveState;  // the file
    engine::InputScript script;
    std::map<std::string, int> levels;  // the loadout the route was recorded with
};

// Stage n's scene, route and save state, if all three exist.
bool stageRoute(int n, StageRoute& r, std::vector<std::string>& errors) {
    r.stage = n;
    r.scene = game::stageSceneName(n);
    const std::string route = kRoutes + "/" + r.scene + ".txt";
    r.saveState = kRoutes + "/" + r.scene + ".save.json";
    if (!engine::World::sceneExists(r.scene) || !fs::exists(route) || !fs::exists(r.saveState)) return false;
    std::vector<app::SaveStateValue> values;
    if (!engine::loadInputScript(route, r.script, errors) || !app::loadSaveState(r.saveState, values, errors)) return false;
    for (const Upgrade& u : kUpgrades) r.levels[u.key] = 0;
    for (const auto& v : values) {
        if (r.levels.count(v.key)) r.levels[v.key] = static_cast<int>(v.integer);
    }
    return true;
}

// The built stages with their routes, from stage 1 on while they are built.
std::vector<StageRoute> builtRoutes(std::vector<std::string>& errors) {
    std::vector<StageRoute> out;
    for (int n = 1; n <= kStages; ++n) {
        StageRoute r;
        if (!stageRoute(n, r, errors)) break;
        out.push_back(std::move(r));
    }
    return out;
}

template <class T>
T* componentOn(e2e::GamePlayer& g, const std::string& name) {
    engine::GameObject* go = g.world().find(name);
    return go ? go->getComponent<T>() : nullptr;
}

game::GameManager* gameManager(e2e::GamePlayer& g) { return componentOn<game::GameManager>(g, "GameManager"); }

int level(game::GameManager& gm, const std::string& key) {
    const engine::FieldInfo* f = gm.type().field(key);
    return f ? *static_cast<const std::int32_t*>(f->get(&gm)) : -1;
}

std::string twoDecimals(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
    return buf;
}

std::string describe(const std::vector<std::string>& problems) {
    std::string s;
    for (const auto& p : problems) s += "  " + p + "\n";
    return s;
}

// How a stage's run ended, as the save and the player show it.
struct Outcome {
    float time = 0, score = 0, hp = 0;
    int kills = 0;
    std::string rank;
};

Outcome outcomeOf(e2e::GamePlayer& g, int stage) {
    Outcome o;
    const std::string n = std::to_string(stage);
    o.time = engine::saveStore().getFloat("playerStageTimeRecord_" + n);
    o.score = engine::saveStore().getFloat("playerStageScoreRecord_" + n);
    o.rank = engine::saveStore().getString("playerStageRankRecord_" + n);
    if (auto* p = componentOn<game::PlayerController>(g, "Player_root")) {
        o.hp = p->HP;
        o.kills = p->KillMonsters;
    }
    return o;
}

// The route played as the route replay plays it: a run that starts in the stage, from its save state.
Outcome freshRun(const StageRoute& r, std::vector<std::string>& problems) {
    store_test::TempDir dir;
    e2e::GamePlayer g(dir.path(), r.scene, r.saveState);
    g.playRoute(r.script, 0);
    auto* p = componentOn<game::PlayerController>(g, "Player_root");
    const std::int64_t last = r.script.lines.empty() ? 0 : r.script.lines.back().frame;
    if (p) g.stepUntil([&] { return p->isClear && g.shown("ButtonNext"); }, static_cast<int>(last + 900), "the clear");
    problems = g.problems();
    return outcomeOf(g, r.stage);
}

// What a stage's clear paid and what the upgrade page took after it.
struct StageLedger {
    int stage = 0;
    Outcome outcome;
    std::string rank;
    int bonus = 0;
    int spent = 0;
    int adverts = 0;
    int dialogs = 0;
    double wallSeconds = 0;
};

// The stage select's card of stage n as the player sees it: best time, best score, rank shown.
struct Card {
    bool locked = true;
    std::string time, score, rank;
};

Card readCard(e2e::GamePlayer& g, int n) {
    Card c;
    auto* b = componentOn<game::StageButton>(g, "Stage" + std::to_string(n));
    if (!b) return c;
    if (engine::GameObject* lock = b->lockImage.get()) c.locked = lock->activeInHierarchy();
    if (const engine::Text* t = b->stageTimeRecordText.get()) c.time = t->text;
    if (const engine::Text* t = b->stageScoreRecordText.get()) c.score = t->text;
    const std::pair<const char*, const engine::ObjectRef*> ranks[] = {
        {"S", &b->RankImageS}, {"A", &b->RankImageA}, {"B", &b->RankImageB}, {"C", &b->RankImageC}};
    for (const auto& [name, ref] : ranks) {
        if (engine::GameObject* img = ref->get(); img && img->activeInHierarchy()) c.rank += name;
    }
    return c;
}

// A restart: the program started again on the same save folder, through the title to the stage
// select, whose cards show what the save holds.
std::vector<Card> cardsAfterRestart(const std::string& saveDir, std::vector<std::string>& problems) {
    e2e::GamePlayer g(saveDir);
    std::vector<Card> cards;
    if (g.reach("StartMenu") && g.tap("StartButton") && g.reach("SelectStage")) {
        g.stepFrames(2);
        for (int n = 1; n <= kStages; ++n) cards.push_back(readCard(g, n));
    }
    problems = g.problems();
    for (const auto& e : g.errorsLogged()) problems.push_back("logged: " + e);
    return cards;
}

class WholeGame : public ::testing::Test {
protected:
    // The run; `storyDialogsOff`: switched off on the settings panel before the first stage,
    // otherwise every dialog is read page by page as it comes.
    void playWholeGame(bool storyDialogsOff);

    store_test::TempDir dir;
};

void WholeGame::playWholeGame(bool storyDialogsOff) {
    std::vector<std::string> errors;
    const std::vector<StageRoute> routes = builtRoutes(errors);
    ASSERT_TRUE(errors.empty()) << describe(errors);
    ASSERT_GE(routes.size(), 1u) << "no stage with a route";
    const bool wholeGame = static_cast<int>(routes.size()) == kStages;
    std::vector<StageLedger> ledger;
    const auto runStart = std::chrono::steady_clock::now();
    std::int64_t frames = 0;
    {
        e2e::GamePlayer g(dir.path());
        auto stopped = [&] { return !g.problems().empty(); };
        ASSERT_EQ(g.scene(), "LogoPage");
        // A first start asks for the language; then the title.
        g.tap("English");
        g.reach("StartMenu");
        if (storyDialogsOff) {
            g.tap("SettingsButton");
            g.tap("StoryDialogToggle");
            g.tap("SettingsOkButton");
        }
        g.tap("StartButton");
        g.reach("SelectStage");
        ASSERT_FALSE(stopped()) << describe(g.problems());
        game::GameManager* gm = gameManager(g);
        ASSERT_NE(gm, nullptr);
        EXPECT_EQ(gm->ShowStoryDialog, storyDialogsOff ? 0 : 1);

        for (std::size_t i = 0; i < routes.size() && !stopped(); ++i) {
            const StageRoute& r = routes[i];
            SCOPED_TRACE(r.scene);
            const auto stageStart = std::chrono::steady_clock::now();
            StageLedger row;
            row.stage = r.stage;
            if (g.scene() == "SelectStage") {
                // Turn to the stage's page, as the stage select opens on the page played last.
                auto* scroll = componentOn<game::StageScroll>(g, "Stages");
                ASSERT_NE(scroll, nullptr);
                const int page = (r.stage - 1) / 3;
                for (int turns = 0; scroll->index < page && turns < 8 && !stopped(); ++turns) g.tap("PageDownButton");
                EXPECT_EQ(scroll->index, page);
                g.stepFrames(30);  // the glide
                g.tap("Stage" + std::to_string(r.stage));
            }
            if (!g.reach(r.scene)) break;
            // The stage loaded at the end of this frame: route frame k is frame sceneStart + k.
            const std::int64_t sceneStart = g.frame();
            gm = gameManager(g);
            ASSERT_NE(gm, nullptr);
            for (const auto& [key, lv] : r.levels) {
                EXPECT_EQ(level(*gm, key), lv) << key << ": the stage starts from its route's loadout";
            }
            const int coinsBefore = gm->PlayerCoins;
            const int adCounterBefore = gm->ADCounter;
            const int advertsBefore = g.advertsClosed();
            const int dialogsBefore = g.dialogsRead();
            g.playRoute(r.script, sceneStart);
            const std::int64_t lastLine = r.script.lines.empty() ? 0 : r.script.lines.back().frame;
            auto* p = componentOn<game::PlayerController>(g, "Player_root");
            ASSERT_NE(p, nullptr);
            // After its last press a route may still run to the goal, and the clear counts down.
            int deaths = 0;  // the count goes back to 0 with the clear
            if (!g.stepUntil(
                    [&] {
                        deaths = std::max(deaths, static_cast<int>(gm->currentDeathTimes));
                        return p->isClear && g.shown("ButtonNext");
                    },
                    static_cast<int>(lastLine + 900), "the clear of " + r.scene)) {
                break;
            }
            EXPECT_EQ(g.linesLeft(), 0u) << "the route had presses left after the clear";
            // A first clear: the stage's record is this run's.
            row.outcome = outcomeOf(g, r.stage);
            row.rank = row.outcome.rank;
            // The result as the player reads it; an advert the clear brings is closed on the way.
            g.stepFrames(300);
            g.stepUntil([&] { return !g.world().frozen(); }, 600, "the advert to close");
            row.bonus = gm->PlayerCoins - coinsBefore;
            row.adverts = g.advertsClosed() - advertsBefore;
            row.dialogs = g.dialogsRead() - dialogsBefore;
            if (storyDialogsOff) {
                EXPECT_EQ(row.dialogs, 0);
            } else if (r.stage == 1 || r.stage % 3 == 0) {
                EXPECT_GE(row.dialogs, 1) << "the story opens stage 1 and stands before each boss";
            }
            EXPECT_EQ(row.bonus, p->RankBonus) << "the clear pays its rank's bonus";
            const int bonusOfRank = row.rank == "S"   ? p->RankSBonus
                                    : row.rank == "A" ? p->RankABonus
                                    : row.rank == "B" ? p->RankBBonus
                                                      : p->RankCBonus;
            EXPECT_EQ(p->RankBonus, bonusOfRank) << "rank \"" << row.rank << "\"";
            // The counter falls by one a death and a clear; at 0 the interstitial comes and refills it.
            if (deaths == 0) {
                const bool advertDue = adCounterBefore - 1 <= 0;
                EXPECT_EQ(row.adverts, advertDue ? 1 : 0) << "advert counter " << adCounterBefore << " before the clear";
            }
            EXPECT_EQ(gm->ADCounter, adCounterBefore - 1 - deaths + 5 * row.adverts)
                << deaths << " death(s), " << row.adverts << " advert(s)";

            const bool last = i + 1 == routes.size();
            if (last) {
                if (r.stage == kStages) {
                    g.tap("ButtonNext");
                    g.reach("EndScene");
                    const int before = g.dialogsRead();
                    g.stepFrames(240);  // the closing lines, and with dialogs on the closing story
                    g.stepUntil([&] { return !g.shown("DialogPanel"); }, 1200, "the closing story to be read");
                    EXPECT_EQ(g.dialogsRead() - before, storyDialogsOff ? 0 : 1);
                    g.tap("TitleButton");
                    g.reach("StartMenu");
                }
            } else {
                // The next stage's loadout: bought on the upgrade page when it asks for more.
                const StageRoute& next = routes[i + 1];
                std::vector<const Upgrade*> buys;
                for (const Upgrade& u : kUpgrades) {
                    const int have = level(*gm, u.key), want = next.levels.at(u.key);
                    EXPECT_GE(want, have) << next.scene << "'s save state takes back a level of " << u.key
                                          << ": the loadouts must rise stage by stage";
                    for (int k = have; k < want; ++k) buys.push_back(&u);
                }
                if (buys.empty()) {
                    g.tap("ButtonNext");
                } else {
                    g.tap("ButtonUpgrade");
                    g.reach("UpgradePage");
                    for (const Upgrade* u : buys) {
                        if (stopped()) break;
                        auto* entry = componentOn<game::UpgradeController>(g, std::string(u->entry) + "Entry");
                        ASSERT_NE(entry, nullptr) << u->entry;
                        g.stepFrames(1);  // the entry shows the price of the next level
                        const int price = entry->NeedCoins;
                        const int coins = gm->PlayerCoins, lv = level(*gm, u->key);
                        ASSERT_GE(coins, price) << "the coins of stages 1 to " << r.stage << " do not buy " << next.scene
                                                << "'s loadout: " << u->key << " level " << lv + 1 << " costs " << price;
                        g.tap(std::string(u->entry) + "UpgradeButton");
                        EXPECT_EQ(level(*gm, u->key), lv + 1) << u->key;
                        EXPECT_EQ(gm->PlayerCoins, coins - price) << u->key;
                        row.spent += price;
                    }
                    g.tap("StagesButton");
                    g.reach("SelectStage");
                }
            }
            row.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - stageStart).count();
            ledger.push_back(row);
            std::printf("%s: %.2f s, rank %s, HP %.0f, %d kills, +%d coins, %d spent on the upgrade page, %d advert(s), "
                        "%d dialog(s); %.2f s\n",
                        r.scene.c_str(), row.outcome.time, row.rank.c_str(), row.outcome.hp, row.outcome.kills, row.bonus,
                        row.spent, row.adverts, row.dialogs, row.wallSeconds);
        }
        EXPECT_TRUE(g.problems().empty()) << describe(g.problems());
        const std::vector<std::string> logged = g.errorsLogged();
        EXPECT_TRUE(logged.empty()) << describe(logged);
        if (wholeGame) {
            EXPECT_EQ(g.scene(), "StartMenu") << "back at the title after the end scene";
        }
        frames = g.frame();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
    ASSERT_EQ(ledger.size(), routes.size()) << "the run stopped before the last built stage";
    const int lastStage = routes.back().stage;
    std::printf("whole game, story dialogs %s: %d frames (%.0f s of play) in %.1f s; %s\n",
                storyDialogsOff ? "off" : "read", static_cast<int>(frames), frames / 60.0, wall,
                wholeGame ? "all 24 stages, the end scene and the title"
                          : ("stages 1 to " + std::to_string(lastStage) + " built; the run ends after " +
                             game::stageSceneName(lastStage) + " until " + game::stageSceneName(lastStage + 1) +
                             " and its route exist")
                                .c_str());

    // The save file, as the game left it.
    engine::SaveStore save;
    ASSERT_TRUE(save.open(dir.file(engine::kSaveFileName)));
    int earned = 0, spent = 0;
    for (const StageLedger& row : ledger) {
        const std::string n = std::to_string(row.stage);
        EXPECT_GT(save.getFloat("playerStageTimeRecord_" + n), 0.0f) << "stage " << n;
        EXPECT_GT(save.getFloat("playerStageScoreRecord_" + n), 0.0f) << "stage " << n;
        EXPECT_EQ(save.getString("playerStageRankRecord_" + n), row.rank) << "stage " << n;
        earned += row.bonus;
        spent += row.spent;
    }
    for (int n = lastStage + 1; n < game::GameManager::kRecordSlots; ++n) {
        EXPECT_EQ(save.getString("playerStageRankRecord_" + std::to_string(n)), "") << "stage " << n << " was not played";
    }
    EXPECT_EQ(save.getInt("playerUnlockID"), lastStage + 1);
    EXPECT_EQ(save.getInt("PlayerCoins"), earned - spent) << "earned " << earned << ", spent " << spent;
    for (const Upgrade& u : kUpgrades) EXPECT_EQ(save.getInt(u.key), routes.back().levels.at(u.key)) << u.key;
    EXPECT_EQ(save.getInt("GameSetting_ShowStoryDialog", 1), storyDialogsOff ? 0 : 1);
    EXPECT_EQ(save.getInt("GameSetting_Language", 99), 0);
    std::printf("coins: %d earned, %d spent, %d left\n", earned, spent, earned - spent);
    save.close();

    // Each stage played as it plays in a run that starts in it: the route met the same world.
    for (std::size_t i = 0; i < ledger.size(); ++i) {
        SCOPED_TRACE(routes[i].scene + " played on its own");
        std::vector<std::string> problems;
        const Outcome fresh = freshRun(routes[i], problems);
        const Outcome& mid = ledger[i].outcome;
        EXPECT_TRUE(problems.empty()) << describe(problems);
        EXPECT_EQ(mid.time, fresh.time);
        EXPECT_EQ(mid.score, fresh.score);
        EXPECT_EQ(mid.rank, fresh.rank);
        EXPECT_EQ(mid.hp, fresh.hp);
        EXPECT_EQ(mid.kills, fresh.kills);
    }

    // Started again: the stage select shows every record the run made, and no other.
    std::vector<std::string> problems;
    const std::vector<Card> cards = cardsAfterRestart(dir.path(), problems);
    EXPECT_TRUE(problems.empty()) << describe(problems);
    ASSERT_EQ(cards.size(), static_cast<std::size_t>(kStages));
    ASSERT_TRUE(save.open(dir.file(engine::kSaveFileName)));
    for (int n = 1; n <= kStages; ++n) {
        SCOPED_TRACE("stage " + std::to_string(n));
        const Card& c = cards[static_cast<std::size_t>(n - 1)];
        const std::string k = std::to_string(n);
        EXPECT_EQ(c.locked, n > lastStage + 1);
        if (n <= lastStage) {
            EXPECT_EQ(c.time, twoDecimals(save.getFloat("playerStageTimeRecord_" + k)));
            EXPECT_EQ(c.score, twoDecimals(save.getFloat("playerStageScoreRecord_" + k)));
            EXPECT_EQ(c.rank, save.getString("playerStageRankRecord_" + k));
        } else {
            EXPECT_EQ(c.rank, "");
        }
    }
}


TEST_F(WholeGame, FromAFreshSaveThroughEveryBuiltStageWithStoryDialogsOffBuyingEachLoadout) { playWholeGame(true); }

// The same run by a player who reads the story: each dialog holds the game still until its last
// page is tapped, and the route's later presses wait with it.
TEST_F(WholeGame, FromAFreshSaveThroughEveryBuiltStageReadingEveryStoryDialog) { playWholeGame(false); }

// Records in all 24 slots, written as the game writes them (GameManager's Save), read back after
// a restart through the stage select's cards and from the save file; then changed in the even
// slots (the odd ones saved again as the game loaded them) and read back after a second restart.
TEST_F(WholeGame, TheRecordsOfAll24SlotsSurviveARestart) {
    const std::string ranks = "SABC";
    struct Record {
        float time, score;
        std::string rank;
    };
    std::vector<Record> records(kStages + 1);
    for (int n = 1; n <= kStages; ++n) {
        records[static_cast<std::size_t>(n)] = {30.25f + static_cast<float>(n), 50.5f + 2.0f * static_cast<float>(n),
                                                std::string(1, ranks[static_cast<std::size_t>(n % 4)])};
    }
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        {
            // The saves of a player who has finished the game: every stage cleared.
            e2e::GamePlayer g(dir.path(), "SelectStage");
            game::GameManager* gm = gameManager(g);
            ASSERT_NE(gm, nullptr);
            if (round == 1) {
                // Better times and scores in the even stages, one rank up where there is room.
                for (int n = 2; n <= kStages; n += 2) {
                    Record& r = records[static_cast<std::size_t>(n)];
                    r.time -= 10.5f;
                    r.score += 1.25f;
                    if (r.rank != "S") r.rank = std::string(1, ranks[ranks.find(r.rank) - 1]);
                }
            }
            gm->Language = 0;
            gm->unlockID = kStages + 1;
            // The second time only the even stages are written: the odd ones go back as loaded.
            for (int n = 1 + round; n <= kStages; n += 1 + round) {
                const Record& r = records[static_cast<std::size_t>(n)];
                gm->setStageTime(n, r.time);
                gm->setStageScore(n, r.score, r.rank);
            }
            gm->Save();
            g.stepFrames(2);
            EXPECT_TRUE(g.problems().empty()) << describe(g.problems());
        }
        std::vector<std::string> problems;
        const std::vector<Card> cards = cardsAfterRestart(dir.path(), problems);
        EXPECT_TRUE(problems.empty()) << describe(problems);
        ASSERT_EQ(cards.size(), static_cast<std::size_t>(kStages));
        engine::SaveStore save;
        ASSERT_TRUE(save.open(dir.file(engine::kSaveFileName)));
        for (int n = 1; n <= kStages; ++n) {
            SCOPED_TRACE("stage " + std::to_string(n));
            const Record& r = records[static_cast<std::size_t>(n)];
            const Card& c = cards[static_cast<std::size_t>(n - 1)];
            EXPECT_FALSE(c.locked);
            EXPECT_EQ(c.time, twoDecimals(r.time));
            EXPECT_EQ(c.score, twoDecimals(r.score));
            EXPECT_EQ(c.rank, r.rank);
            const std::string k = std::to_string(n);
            EXPECT_EQ(save.getFloat("playerStageTimeRecord_" + k), r.time);
            EXPECT_EQ(save.getFloat("playerStageScoreRecord_" + k), r.score);
            EXPECT_EQ(save.getString("playerStageRankRecord_" + k), r.rank);
        }
        // Slot 0 and the slots past the last stage hold nothing.
        for (int n : {0, kStages + 1, game::GameManager::kRecordSlots - 1}) {
            EXPECT_EQ(save.getString("playerStageRankRecord_" + std::to_string(n)), "") << n;
            EXPECT_EQ(save.getFloat("playerStageTimeRecord_" + std::to_string(n)), 0.0f) << n;
        }
        EXPECT_EQ(save.getInt("playerUnlockID"), kStages + 1);
    }
}

// Stage 24's result screen: its next button leads to the end scene, whose closing story is read
// (story dialogs are on in a fresh save), and from there the title. Played on a stand-in stage 24
// (the real stage furniture on a short course), and on the real one by its route once it is built.
std::string standInStage24() {
    return R"({"objects": [
  {"name": "BossBGM", "components": [{"type": "AudioSource", "clip": "music_boss"}]},
  {"name": "GameManager", "template": "StageGameManager"},
  {"name": "StageCommon", "template": "StageCommon", "overrides": {
    "Player_root": {"position": [0, 0.7], "components": [{"type": "PlayerController",
      "StageName": "Stage024", "StageID": 24, "MonstersAmount": 1, "ClearTimeS": 60, "ClearTimeA": 90,
      "RankSBonus": 1110, "RankABonus": 777, "RankBBonus": 500, "RankCBonus": 278,
      "GameStartCountDownSec": 3, "CountDownSec": 2, "ClearCountDownSec": 3}]},
    "RespawnPoint": {"position": [0, 0.7]}}},
  {"name": "Floor", "tag": "Wall", "layer": "Ground", "position": [0, -0.5],
   "components": [{"type": "BoxCollider2D", "size": [400, 1]}]},
  {"name": "Goal", "tag": "StageClearPoint", "layer": "Trigger", "position": [12, 1],
   "components": [{"type": "BoxCollider2D", "isTrigger": true, "size": [1, 2]}]}
]})";
}

TEST_F(WholeGame, TheNextButtonAfterStage24LoadsTheEndSceneAndItsStoryLeadsToTheTitle) {
    std::vector<std::string> errors;
    StageRoute stage24;
    const bool realStage24 = stageRoute(kStages, stage24, errors);
    ASSERT_TRUE(errors.empty()) << describe(errors);
    for (const bool real : {false, true}) {
        if (real && !realStage24) {
            std::printf("Stage024 or its route is not built yet: its next button is tried on the stand-in only\n");
            continue;
        }
        SCOPED_TRACE(real ? "Stage024" : "stand-in Stage024");
        store_test::TempDir saves;
        std::ofstream(saves.file("at24.save.json")) << R"({"playerUnlockID": 24, "GameSetting_Language": 0})";
        const std::string state = real ? stage24.saveState : saves.file("at24.save.json");
        e2e::GamePlayer g(saves.path(), real ? "Stage024" : "StartMenu", state);
        if (real) {
            // The route's save state turns story dialogs off; switched on again before anything
            // starts, the boss's dialog is read on the way (the route waits) and the closing story after.
            game::GameManager* gm = gameManager(g);
            ASSERT_NE(gm, nullptr);
            gm->ShowStoryDialog = 1;
            g.playRoute(stage24.script, 0);
        } else {
            ASSERT_TRUE(g.world().loadSceneText("Stage024", standInStage24()));
        }
        auto* p = componentOn<game::PlayerController>(g, "Player_root");
        ASSERT_NE(p, nullptr);
        if (!real) {
            // Run right into the goal once the start countdown is over.
            g.stepUntil([&] { return p->GameStart; }, 600, "the start countdown");
            engine::InputScript run;
            std::vector<std::string> errs;
            ASSERT_TRUE(engine::parseInputScript("run", "burstrunner-input 1\n1 down ButtonRight\n", run, errs));
            g.playRoute(run, g.frame());
        }
        const int limit = real ? static_cast<int>(stage24.script.lines.back().frame + 900) : 900;
        ASSERT_TRUE(g.stepUntil([&] { return p->isClear && g.shown("ButtonNext"); }, limit, "the clear"))
            << describe(g.problems());
        EXPECT_EQ(engine::saveStore().getInt("playerUnlockID"), 25) << "stage 24 cleared as the newest unlocked";
        EXPECT_NE(engine::saveStore().getString("playerStageRankRecord_24"), "");
        g.tap("ButtonNext");
        ASSERT_TRUE(g.reach("EndScene", 120)) << describe(g.problems());
        EXPECT_FALSE(g.shown("MenuStageMissing"));
        // The closing story opens by itself and is read page by page until it closes.
        const int pagesBefore = g.pagesTapped(), dialogsBefore = g.dialogsRead();
        ASSERT_TRUE(g.stepUntil([&] { return g.shown("DialogPanel"); }, 240, "the closing story"));
        EXPECT_TRUE(g.stepUntil([&] { return !g.shown("DialogPanel"); }, 1200, "the closing story to close"));
        EXPECT_EQ(g.dialogsRead() - dialogsBefore, 1);
        EXPECT_GE(g.pagesTapped() - pagesBefore, 2) << "a story of pages";
        g.tap("TitleButton");
        EXPECT_TRUE(g.reach("StartMenu", 240));
        EXPECT_TRUE(g.problems().empty()) << describe(g.problems());
        const std::vector<std::string> logged = g.errorsLogged();
        EXPECT_TRUE(logged.empty()) << describe(logged);
    }
}

// An interstitial that a death calls for in the middle of a route (the advert counter ran out in
// the stages before) stands the game still until it is closed; the route's later presses wait
// with it, so the stage ends as it does in a run that starts in it, where no advert comes.
TEST_F(WholeGame, AnAdvertAfterADeathMidRouteHoldsTheRestOfTheRouteUntilItIsClosed) {
    engine::InputScript route;
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::loadInputScript(std::string(BURST_TEST_DIR) + "/e2e/stage001_die_continue_clear.txt", route, errors))
        << describe(errors);
    const std::string state = kRoutes + "/Stage001.save.json";  // story dialogs off
    Outcome outcomes[2];
    int adverts[2] = {0, 0};
    std::int64_t frames[2] = {0, 0};
    for (int counter : {6, 1}) {
        SCOPED_TRACE("advert counter " + std::to_string(counter));
        const int k = counter == 1 ? 1 : 0;
        store_test::TempDir saves;
        e2e::GamePlayer g(saves.path(), "Stage001", state);
        game::GameManager* gm = gameManager(g);
        ASSERT_NE(gm, nullptr);
        gm->ADCounter = counter;
        g.playRoute(route, 0);
        auto* p = componentOn<game::PlayerController>(g, "Player_root");
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(g.stepUntil([&] { return p->isClear && g.shown("ButtonNext"); }, 4000, "the clear"))
            << describe(g.problems());
        EXPECT_EQ(g.linesLeft(), 0u);
        outcomes[k] = outcomeOf(g, 1);
        adverts[k] = g.advertsClosed();
        frames[k] = g.frame();
        EXPECT_TRUE(g.problems().empty()) << describe(g.problems());
    }
    EXPECT_EQ(adverts[0], 0);
    EXPECT_EQ(adverts[1], 1) << "the death brought the counter to 0";
    EXPECT_GT(frames[1], frames[0] + 120) << "the advert stood for at least its 2 s";
    EXPECT_EQ(outcomes[1].time, outcomes[0].time);
    EXPECT_EQ(outcomes[1].score, outcomes[0].score);
    EXPECT_EQ(outcomes[1].hp, outcomes[0].hp);
    EXPECT_EQ(outcomes[1].kills, outcomes[0].kills);
    EXPECT_GT(outcomes[0].time, 0.0f);
}

}  // namespace
