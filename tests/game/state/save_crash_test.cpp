#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "game_state_fixture.hpp"

using game::GameManager;
using state_test::GameStateTest;

namespace {

// Saves generation after generation and reports each one that returned, until killed.
[[noreturn]] void saveForever(int reportFd, int firstGeneration) {
    engine::setLogSink([](const engine::LogEntry&) {});
    engine::reopenSaveStore();
    GameManager gm;
    for (int g = firstGeneration; g < firstGeneration + 100000; ++g) {
        state_test::fillSavedFields(gm, g);
        gm.Save();
        if (write(reportFd, &g, sizeof g) != static_cast<ssize_t>(sizeof g)) break;
    }
    _exit(0);
}

}  // namespace

TEST_F(GameStateTest, AProcessKilledInTheMiddleOfASaveLeavesTheLastCompleteSave) {
    {
        GameManager gm;
        state_test::fillSavedFields(gm, 0);
        gm.Save();
    }
    std::mt19937 rng(2024);
    int lastGeneration = 0;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        engine::saveStore().close();  // the child has the file to itself
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            saveForever(fds[1], lastGeneration + 1);
        }
        close(fds[1]);
        // Let it finish a few saves, then kill it at a varying point inside the next ones.
        int reported = lastGeneration;
        const int wanted = 1 + static_cast<int>(rng() % 12);
        for (int got = 0, g = 0; got < wanted && read(fds[0], &g, sizeof g) == static_cast<ssize_t>(sizeof g); ++got) {
            reported = g;
        }
        const auto spinUntil = std::chrono::steady_clock::now() + std::chrono::microseconds(rng() % 600);
        while (std::chrono::steady_clock::now() < spinUntil) {
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        for (int g = 0; read(fds[0], &g, sizeof g) == static_cast<ssize_t>(sizeof g);) reported = g;
        close(fds[0]);
        EXPECT_TRUE(WIFSIGNALED(status));

        engine::reopenSaveStore();
        GameManager loaded;
        loaded.Load();
        const int g = (loaded.PlayerCoins - 1) / 1000;
        // Every save that returned is on the disk; at most the one in flight got further.
        EXPECT_GE(g, reported);
        EXPECT_LE(g, reported + 1);
        // And the file holds one whole save, never a mix of two.
        GameManager expected;
        state_test::fillSavedFields(expected, g);
        EXPECT_EQ(state_test::snapshot(loaded), state_test::snapshot(expected));
        EXPECT_EQ(loaded.stageTimeRecord, expected.stageTimeRecord);
        EXPECT_EQ(loaded.stageScoreRecord, expected.stageScoreRecord);
        EXPECT_EQ(store_test::readRaw(savePath()).size(), 109u);
        lastGeneration = g;
    }
}
