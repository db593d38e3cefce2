// The program killed at a random moment of a save started by the game itself (a stage clear,
// a purchase on the upgrade page, a reset): the file always holds exactly the old state or
// exactly the new one, and it opens as a good save file.
// BURST_KILL_TRIALS sets the number of trials (split over the three saves); CTest runs 60.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>

#include "game/menus/menus_fixture.hpp"
#include "game/menus/upgrade_controller.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/player_fixture.hpp"
#include "game_state_fixture.hpp"

namespace fs = std::filesystem;

namespace {

using Raw = std::map<std::string, store_test::RawValue>;
using Clock = std::chrono::steady_clock;

bool sameRows(const Raw& a, const Raw& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, v] : a) {
        auto it = b.find(key);
        if (it == b.end()) return false;
        const store_test::RawValue& w = it->second;
        if (v.type != w.type || v.integer != w.integer || v.text != w.text) return false;
        if (v.type == SQLITE_FLOAT && !(v.real == w.real)) return false;
    }
    return true;
}

enum class Save { StageClear, Purchase, Reset };
const char* nameOf(Save s) { return s == Save::StageClear ? "stage clear" : s == Save::Purchase ? "purchase" : "reset"; }

void tell(int fd, char c) {
    if (write(fd, &c, 1) != 1) _exit(4);
}

const char* kEntry = R"({"name": "Entry", "components": [
    {"type": "UpgradeController", "ObjectIndex": 1, "UpgradePrice": [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 0],
     "LVtext": "./LV", "NeedCoinsText": "./Buy/Price", "UpgradeButton": "./Buy", "LVMAXButton": "./Max"},
    {"type": "AudioSource", "playOnAwake": false}],
  "children": [{"name": "LV", "components": [{"type": "Text"}]},
               {"name": "Buy", "children": [{"name": "Price", "components": [{"type": "Text"}]}]},
               {"name": "Max", "active": false}]})";

// In the child: loads the saved state through the game's own scene, then does the thing that
// saves. Writes 'S' to `fd` just before the save starts and 'D' once it has returned.
[[noreturn]] void saveInChild(Save what, const std::string& dir, int fd) {
    engine::setLogSink([fd](const engine::LogEntry& e) {
        // The player logs this after writing the records into the game state, just before saving.
        if (e.text == "更新記錄") tell(fd, 'S');
    });
    engine::setSaveDirOverride(dir);
    engine::reopenSaveStore();
    try {
        testing_support::TestWorld w;
        if (what == Save::StageClear) {
            w.load(player_test::stageScene({}));
        } else {
            w.load(menus_test::scene({menus_test::gameManager(), what == Save::Purchase ? kEntry : "{\"name\": \"X\"}"}));
        }
        auto* gm = w.find("GameManager")->getComponent<game::GameManager>();
        gm->Load();
        w.step(60);  // the stage's start countdown; the page copies coins and prices
        if (what == Save::StageClear) {
            w.find("Player_root")->getComponent<game::PlayerController>()->StageClear();
            w.step(180);  // the clear countdown ends in here and saves
        } else if (what == Save::Purchase) {
            tell(fd, 'S');
            w.callOperation(*w.find("Entry"), "UpgradeController.Upgrade");
        } else {
            tell(fd, 'S');
            gm->Reset();
        }
    } catch (...) {
        _exit(5);
    }
    tell(fd, 'D');
    _exit(0);
}

struct Outcome {
    bool started = false, finished = false;
    int status = 0;
};

// Runs one child; with `killAfter` >= 0 it is killed that long after it said the save starts.
Outcome runChild(Save what, const std::string& dir, std::chrono::microseconds killAfter, double* measuredUs = nullptr) {
    int fds[2];
    Outcome out;
    if (pipe(fds) != 0) return out;
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        saveInChild(what, dir, fds[1]);
    }
    close(fds[1]);
    char c = 0;
    out.started = read(fds[0], &c, 1) == 1 && c == 'S';
    const auto started = Clock::now();
    if (killAfter.count() >= 0) {
        while (Clock::now() - started < killAfter) {
        }
        kill(pid, SIGKILL);
    }
    out.finished = read(fds[0], &c, 1) == 1 && c == 'D';
    if (measuredUs) *measuredUs = std::chrono::duration<double, std::micro>(Clock::now() - started).count();
    close(fds[0]);
    waitpid(pid, &out.status, 0);
    return out;
}

}  // namespace

TEST(KillDuringSave, TheFileHoldsTheOldOrTheNewStateWhereverTheKillLands) {
    const char* env = std::getenv("BURST_KILL_TRIALS");
    const int trials = env ? std::atoi(env) : 60;
    store_test::TempDir root;
    std::mt19937 rng(14);
    int total = 0;
    std::map<std::string, int> oldCount, newCount;
    for (Save what : {Save::StageClear, Save::Purchase, Save::Reset}) {
        SCOPED_TRACE(nameOf(what));
        // The old state, written by the game as a save file.
        const std::string oldDir = root.path() + "/old-" + std::to_string(static_cast<int>(what));
        fs::create_directories(oldDir);
        {
            engine::setSaveDirOverride(oldDir);
            engine::reopenSaveStore();
            game::GameManager gm;
            state_test::fillSavedFields(gm, 1);
            gm.Save();
            engine::saveStore().close();
        }
        const std::string oldFile = oldDir + "/" + engine::kSaveFileName;
        const Raw oldRows = store_test::readRaw(oldFile);
        ASSERT_EQ(oldRows.size(), 109u);
        // The new state: the same save, not killed. Its length sets the range of kill times.
        const std::string newDir = root.path() + "/new-" + std::to_string(static_cast<int>(what));
        fs::create_directories(newDir);
        fs::copy_file(oldFile, newDir + "/" + engine::kSaveFileName);
        double saveUs = 0;
        Outcome whole = runChild(what, newDir, std::chrono::microseconds(-1), &saveUs);
        ASSERT_TRUE(whole.started && whole.finished && WIFEXITED(whole.status) && WEXITSTATUS(whole.status) == 0)
            << "status " << whole.status;
        const Raw newRows = store_test::readRaw(newDir + "/" + engine::kSaveFileName);
        ASSERT_FALSE(sameRows(oldRows, newRows)) << "the save changed nothing";
        std::uniform_int_distribution<int> killAt(0, static_cast<int>(saveUs * 1.3) + 50);

        const int mine = trials / 3 + (static_cast<int>(what) < trials % 3 ? 1 : 0);
        for (int t = 0; t < mine; ++t) {
            SCOPED_TRACE(t);
            const std::string dir = root.path() + "/trial";
            fs::remove_all(dir);
            fs::create_directories(dir);
            const std::string file = dir + "/" + engine::kSaveFileName;
            fs::copy_file(oldFile, file);
            Outcome o = runChild(what, dir, std::chrono::microseconds(killAt(rng)));
            ASSERT_TRUE(o.started);
            ASSERT_TRUE(WIFSIGNALED(o.status) || (WIFEXITED(o.status) && WEXITSTATUS(o.status) == 0)) << o.status;
            // The game opens it as it would at the next start: a good file, nothing moved aside.
            engine::LogSink previous = engine::setLogSink([](const engine::LogEntry&) {});
            {
                engine::SaveStore store;
                EXPECT_TRUE(store.open(file));
            }
            engine::setLogSink(previous);
            int damaged = 0;
            for (const auto& e : fs::directory_iterator(dir)) damaged += e.path().filename().string().find("damaged") != std::string::npos;
            EXPECT_EQ(damaged, 0);
            const Raw rows = store_test::readRaw(file);
            const bool isOld = sameRows(rows, oldRows), isNew = sameRows(rows, newRows);
            EXPECT_TRUE(isOld || isNew) << rows.size() << " rows, neither the old state nor the new";
            ++(isOld ? oldCount : newCount)[nameOf(what)];
            ++total;
        }
    }
    engine::setSaveDirOverride("");
    std::printf("kill trials: %d, of which", total);
    for (Save what : {Save::StageClear, Save::Purchase, Save::Reset}) {
        std::printf(" %s %d old / %d new;", nameOf(what), oldCount[nameOf(what)], newCount[nameOf(what)]);
    }
    std::printf("\n");
}
