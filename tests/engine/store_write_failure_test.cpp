// Saves that fail part-way, and two copies of the game opening one fresh file at once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"

using engine::SaveStore;
using store_test::execRaw;
using store_test::readRaw;
using store_test::TempDir;

namespace {

constexpr const char* kRefuseBad =
    "CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN NEW.key = 'Bad' BEGIN SELECT RAISE(ABORT, 'refused'); END";

TEST(StoreWriteFailure, ASaveRefusedInsideItsTransactionLeavesTheNextSavesWorking) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    engine::LogCapture logs;
    SaveStore s;
    ASSERT_TRUE(s.open(path));
    s.setInt("Coins", 1);
    ASSERT_TRUE(s.flush());
    ASSERT_EQ(execRaw(path, kRefuseBad), SQLITE_OK);
    // One key refused: the whole save is undone, the file keeps the last one.
    s.setInt("Coins", 2);
    s.setInt("Bad", 3);
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(s.hasPendingChanges());
    auto raw = readRaw(path);
    EXPECT_EQ(raw.size(), 1u);
    EXPECT_EQ(raw["Coins"].integer, 1);
    // The failed save holds no lock: another connection can write, and once the trigger is gone
    // the next save writes everything, twice in a row.
    ASSERT_EQ(execRaw(path, "DROP TRIGGER refuse"), SQLITE_OK);
    s.setInt("Later", 4);
    EXPECT_TRUE(s.flush());
    EXPECT_FALSE(s.hasPendingChanges());
    s.setInt("Coins", 5);
    EXPECT_TRUE(s.flush());
    raw = readRaw(path);
    EXPECT_EQ(raw.size(), 3u);
    EXPECT_EQ(raw["Coins"].integer, 5);
    EXPECT_EQ(raw["Bad"].integer, 3);
    EXPECT_EQ(raw["Later"].integer, 4);
}

// Opens `path`, saves one key of its own and reports through the exit status: 0 when the
// store had a file and the save reached it.
[[noreturn]] void openAndSave(const std::string& path, int startFd, const std::string& key) {
    engine::setLogSink([](const engine::LogEntry&) {});
    char go = 0;
    if (read(startFd, &go, 1) != 1) _exit(3);
    SaveStore s;
    const bool opened = s.open(path);
    s.setInt(key, 1);
    _exit(opened && s.flush() ? 0 : 1);
}

TEST(StoreWriteFailure, TwoCopiesStartingAtOnceOnAFreshFolderBothSave) {
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        TempDir dir;
        const std::string path = dir.file("save.db");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pids[2];
        for (int c = 0; c < 2; ++c) {
            pids[c] = fork();
            ASSERT_GE(pids[c], 0);
            if (pids[c] == 0) {
                close(fds[1]);
                openAndSave(path, fds[0], "Copy" + std::to_string(c));
            }
        }
        close(fds[0]);
        // Both children wait on the pipe; two bytes let them go at the same moment.
        ASSERT_EQ(write(fds[1], "gg", 2), 2);
        close(fds[1]);
        for (pid_t pid : pids) {
            int status = 0;
            waitpid(pid, &status, 0);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << "a copy ran without saving";
        }
        auto raw = readRaw(path);
        EXPECT_EQ(raw.count("Copy0"), 1u);
        EXPECT_EQ(raw.count("Copy1"), 1u);
        EXPECT_TRUE(dir.filesStartingWith("save.db.damaged-").empty());
    }
}

}  // namespace
