// Cost of the game's save and load against a bare SQLite transaction of the same 109 rows,
// on a file in a temporary folder (BURST_BENCH_DIR picks another folder, e.g. on the disk the
// game will use). Each benchmark reports the median of single calls as "median_us".
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/store/save_store.hpp"
#include "game/state/game_manager.hpp"

namespace {

namespace fs = std::filesystem;

// Picks BURST_BENCH_DIR when it is set and not empty, otherwise the system's temporary folder, and
// lets mkdtemp create a unique folder there. Returns an empty string when the folder cannot be
// made.
std::string freshFolder() {
    const char* base = std::getenv("BURST_BENCH_DIR");
    std::string tmpl = ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "burst-store-bench-XXXXXX";
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable, null-terminated buffer
    // rather than the string itself.
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

// Owns one temporary folder for the length of a benchmark. Declared first in each benchmark, it is
// destroyed last, after the database inside has been closed.
class Folder {
public:
    Folder() : path_(freshFolder()) {}
    ~Folder() {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor; an
        // empty path means there is nothing to remove.
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    std::string file() const { return path_ + "/save.db"; }
    bool ok() const { return !path_.empty(); }

private:
    std::string path_;
};

// Times each call on its own so the median of single calls can be reported.
class CallTimes {
public:
    template <class F>
    void time(F&& f) {
        auto t0 = std::chrono::steady_clock::now();
        f();
        auto t1 = std::chrono::steady_clock::now();
        // Stored after the second clock reading, so growth of the vector never counts in a sample.
        us_.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    // Sorts the samples in place and picks by index, without interpolation: of 10 samples the
    // median is index 5, the sixth smallest, and p90 is index 9, the largest. With no samples no
    // counter is set.
    void report(benchmark::State& state) {
        if (us_.empty()) return;
        std::sort(us_.begin(), us_.end());
        state.counters["median_us"] = us_[us_.size() / 2];
        state.counters["p90_us"] = us_[us_.size() * 9 / 10];
    }

private:
    std::vector<double> us_;
};

// Every saved field changes, so a save writes all 109 rows.
void change(game::GameManager& gm, int g) {
    gm.PlayerCoins = g;
    gm.PlayerMaxHPLV = gm.PlayerATKLV = gm.PlayerHurtTimeLV = gm.PlayerInvincibleTimeLV = gm.PlayerSpeedLV = g + 1;
    gm.PlayerDoubleJumpSkillLV = gm.PlayerBackJumpSkillLV = gm.PlayerSprintSkillLV = gm.PlayerAutoShootSkillLV =
        gm.PlayerEnergyBurstSkillLV = g + 2;
    gm.unlockID = g + 3;
    gm.PlayedPageIndex = g + 4;
    static const char* kRanks[] = {"S", "A", "B", "C"};
    // With g = 7, slot 3 gets time 8.5, score 17 and rank "B" (10 % 4 = 2). The next g changes all
    // three.
    for (int n = 0; n < game::GameManager::kRecordSlots; ++n) {
        gm.stageTimeRecord[n] = static_cast<float>(g) + 0.5f * static_cast<float>(n);
        gm.stageScoreRecord[n] = static_cast<float>(g) * 2.0f + static_cast<float>(n);
        gm.stageRankRecord[n] = kRanks[(g + n) % 4];
    }
    // Cycles through 0.00 to 0.99, so two consecutive values of g never give the same volume.
    gm.GameVolume = static_cast<float>(g % 100) / 100.0f;
    gm.Language = g % 2;
    gm.ShowStoryDialog = (g + 1) % 2;
}

void BM_Save(benchmark::State& state) {
    Folder dir;
    engine::SaveStore& store = engine::saveStore();
    store.open(dir.file());
    game::GameManager gm;
    CallTimes times;
    int g = 0;
    for (auto _ : state) {
        // Outside the timed call: filling the fields counts in the library's own time per
        // iteration but not in median_us.
        change(gm, ++g);
        times.time([&] { gm.Save(); });
    }
    times.report(state);
    store.close();
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// Nothing changed since the last save: the store has nothing to write.
void BM_SaveUnchanged(benchmark::State& state) {
    Folder dir;
    engine::SaveStore& store = engine::saveStore();
    store.open(dir.file());
    game::GameManager gm;
    change(gm, 1);
    // Puts the values in the store beforehand, so even the first timed save finds them unchanged.
    gm.Save();
    CallTimes times;
    for (auto _ : state) times.time([&] { gm.Save(); });
    times.report(state);
    store.close();
}
BENCHMARK(BM_SaveUnchanged)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

void BM_Load(benchmark::State& state) {
    Folder dir;
    engine::SaveStore& store = engine::saveStore();
    store.open(dir.file());
    {
        // A manager of its own, gone before the timed part: the one that loads below starts
        // without these values.
        game::GameManager gm;
        change(gm, 7);
        gm.Save();
    }
    store.open(dir.file());  // read back from the file
    game::GameManager gm;
    CallTimes times;
    for (auto _ : state) {
        times.time([&] { gm.Load(); });
        // Makes the loaded value count as used, so the compiler cannot discard it.
        benchmark::DoNotOptimize(gm.PlayerCoins);
    }
    times.report(state);
    store.close();
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// Opening the file (check included) and loading: what a start-up costs.
void BM_OpenAndLoad(benchmark::State& state) {
    Folder dir;
    engine::SaveStore& store = engine::saveStore();
    store.open(dir.file());
    {
        game::GameManager gm;
        change(gm, 7);
        gm.Save();
    }
    // The first timed open must start from a closed store, like the later ones.
    store.close();
    game::GameManager gm;
    CallTimes times;
    for (auto _ : state) {
        times.time([&] {
            store.open(dir.file());
            gm.Load();
        });
        // Not part of the sample, but needed so that the next iteration opens the file again.
        store.close();
    }
    times.report(state);
}
BENCHMARK(BM_OpenAndLoad)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The same 109 rows (names, types) in one transaction with nothing but SQLite around it.
void bareTransaction(benchmark::State& state, const char* journalMode, const char* synchronous) {
    Folder dir;
    sqlite3* db = nullptr;
    sqlite3_open(dir.file().c_str(), &db);
    sqlite3_exec(db, (std::string("PRAGMA journal_mode=") + journalMode).c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, (std::string("PRAGMA synchronous=") + synchronous).c_str(), nullptr, nullptr, nullptr);
    // The value column has no type, so integers, reals and text are kept as bound.
    sqlite3_exec(db, "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    // Prepared once, so parsing the SQL is not in the samples. The first iteration inserts the
    // rows; later ones replace the same keys.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &ins, nullptr);
    std::vector<std::string> intKeys, floatKeys, textKeys;
    // 15 integers, 31 * 2 + 1 = 63 reals and 31 texts make the 109 rows.
    for (int i = 0; i < 15; ++i) intKeys.push_back("PlayerIntegerKey" + std::to_string(i));
    for (int n = 0; n < 31; ++n) {
        floatKeys.push_back("playerStageTimeRecord_" + std::to_string(n));
        floatKeys.push_back("playerStageScoreRecord_" + std::to_string(n));
        textKeys.push_back("playerStageRankRecord_" + std::to_string(n));
    }
    floatKeys.push_back("GameSetting_GameVolume");
    auto put = [&](const std::string& k) {
        // SQLITE_STATIC makes SQLite use the key's bytes without copying them, so the key lists
        // must stay unchanged while the statement uses them.
        sqlite3_bind_text(ins, 1, k.data(), static_cast<int>(k.size()), SQLITE_STATIC);
    };
    auto step = [&] {
        sqlite3_step(ins);
        // A stepped statement must be reset before it can take new bindings for the next row.
        sqlite3_reset(ins);
    };
    CallTimes times;
    int g = 0;
    for (auto _ : state) {
        ++g;
        times.time([&] {
            // One explicit transaction around all rows; without it each insert would commit on its
            // own and pay for its own sync.
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            for (const auto& k : intKeys) {
                put(k);
                sqlite3_bind_int64(ins, 2, g);
                step();
            }
            for (const auto& k : floatKeys) {
                put(k);
                sqlite3_bind_double(ins, 2, g * 0.5);
                step();
            }
            for (const auto& k : textKeys) {
                put(k);
                sqlite3_bind_text(ins, 2, (g & 1) ? "S" : "A", 1, SQLITE_STATIC);
                step();
            }
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        });
    }
    times.report(state);
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(ins);
    sqlite3_close(db);
}

void BM_BareTransaction_WalFull(benchmark::State& state) { bareTransaction(state, "WAL", "FULL"); }
void BM_BareTransaction_RollbackJournalFull(benchmark::State& state) { bareTransaction(state, "DELETE", "FULL"); }
// In WAL mode NORMAL does not sync at each commit, so the gap to WalFull shows roughly what that
// sync costs.
void BM_BareTransaction_WalNormal_NotDurable(benchmark::State& state) { bareTransaction(state, "WAL", "NORMAL"); }
BENCHMARK(BM_BareTransaction_WalFull)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_BareTransaction_RollbackJournalFull)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_BareTransaction_WalNormal_NotDurable)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

}  // namespace

int main(int argc, char** argv) {
    // Installed before any benchmark runs: messages below Warning are dropped, and the rest go to
    // stderr, apart from the results on stdout.
    engine::setLogSink([](const engine::LogEntry& e) {
        if (e.level >= engine::LogLevel::Warning) std::fprintf(stderr, "%s\n", e.text.c_str());
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
