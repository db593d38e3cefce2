#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/core/log.hpp"
#include "engine/platform/paths.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"

using engine::SaveStore;
using store_test::readBytes;
using store_test::readRaw;
using store_test::TempDir;
using store_test::writeBytes;

namespace {

std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s) c = static_cast<char>(rng() & 0xFF);
    return s;
}

// A good save file with a few values, closed again.
void writeGoodSave(const std::string& path) {
    SaveStore s;
    ASSERT_TRUE(s.open(path));
    for (int i = 0; i < 50; ++i) s.setString("key" + std::to_string(i), std::string(40, static_cast<char>('a' + i % 26)));
    ASSERT_TRUE(s.flush());
}

void overwrite(const std::string& path, std::size_t offset, const std::string& bytes) {
    std::string all = readBytes(path);
    ASSERT_GE(all.size(), offset + bytes.size());
    all.replace(offset, bytes.size(), bytes);
    writeBytes(path, all);
}

struct Damage {
    const char* name;
    void (*make)(const std::string& path);
};

const Damage kDamages[] = {
    {"random bytes", [](const std::string& p) { writeBytes(p, randomBytes(8192, 7)); }},
    {"random bytes after a database header",
     [](const std::string& p) { writeBytes(p, std::string("SQLite format 3\0", 16) + randomBytes(8176, 8)); }},
    {"broken table page",
     [](const std::string& p) {
         writeGoodSave(p);
         overwrite(p, 4096, randomBytes(512, 9));  // page 2: the table's root
     }},
    {"a database with another table of that name",
     [](const std::string& p) { ASSERT_EQ(store_test::execRaw(p, "CREATE TABLE kv(a, b, c)"), SQLITE_OK); }},
    // Switching such a file to the write-ahead log before checking it would change its header.
    {"broken table page of a file in rollback-journal mode",
     [](const std::string& p) {
         writeGoodSave(p);
         ASSERT_EQ(store_test::execRaw(p, "PRAGMA journal_mode=DELETE"), SQLITE_OK);
         overwrite(p, 4096, randomBytes(512, 10));
     }},
    // One flipped byte in the schema format number: SQLite says "unsupported file format".
    {"an unsupported schema format number",
     [](const std::string& p) {
         writeGoodSave(p);
         ASSERT_EQ(store_test::execRaw(p, "PRAGMA journal_mode=DELETE"), SQLITE_OK);
         overwrite(p, 47, "\x05");
     }},
    // Passes SQLite's quick check; a save into it would add a second row for a key.
    {"keys out of order",
     [](const std::string& p) {
         writeGoodSave(p);
         const std::size_t at = readBytes(p).find("key10");
         ASSERT_NE(at, std::string::npos);
         overwrite(p, at + 3, "~");
     }},
};

}  // namespace

TEST(StoreDamage, ADamagedFileIsMovedAsideAndTheStoreStartsFromDefaults) {
    for (const Damage& d : kDamages) {
        SCOPED_TRACE(d.name);
        TempDir dir;
        const std::string path = dir.file("save.db");
        d.make(path);
        const std::string before = readBytes(path);
        engine::LogCapture logs;
        SaveStore s;
        EXPECT_TRUE(s.open(path));  // a new file replaces the damaged one
        EXPECT_EQ(s.keyCount(), 0u);
        EXPECT_EQ(s.getInt("key1", -1), -1);
        EXPECT_TRUE(logs.contains("damaged"));
        EXPECT_TRUE(logs.contains("moved to " + path + ".damaged-"));
        auto aside = dir.filesStartingWith("save.db.damaged-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_TRUE(readBytes(dir.file(aside[0])) == before);  // the old file, as it was found
        // The new file works.
        s.setInt("fresh", 1);
        ASSERT_TRUE(s.flush());
        s.close();
        EXPECT_EQ(readRaw(path)["fresh"].integer, 1);
    }
}

TEST(StoreDamage, EachDamagedFileGetsItsOwnNewName) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    engine::LogCapture logs;
    for (unsigned i = 0; i < 3; ++i) {
        writeBytes(path, randomBytes(4096, 20 + i));
        SaveStore s;
        s.open(path);
    }
    auto aside = dir.filesStartingWith("save.db.damaged-");
    EXPECT_EQ(aside.size(), 3u);
}

TEST(StoreDamage, DamageFoundWhileSavingMovesTheFileAsideAndKeepsTheValuesInMemory) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    SaveStore s;
    ASSERT_TRUE(s.open(path));
    s.setInt("coins", 10);
    s.setString("rank", "A");
    s.setInt("gone", 1);
    ASSERT_TRUE(s.flush());
    // Something else wrecks the file and its log while the game runs.
    const std::string garbage = randomBytes(8192, 3);
    writeBytes(path, garbage);
    writeBytes(path + "-wal", "");
    writeBytes(path + "-shm", std::string(32768, '\0'));
    s.deleteKey("gone");
    s.setInt("coins", 11);
    engine::LogCapture logs;
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(logs.contains("damaged while saving"));
    auto aside = dir.filesStartingWith("save.db.damaged-");
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(readBytes(dir.file(aside[0])) == garbage);
    s.close();
    // The new file holds everything the game held, not only the last change.
    auto raw = readRaw(path);
    EXPECT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw["coins"].integer, 11);
    EXPECT_EQ(raw["rank"].text, "A");
}

TEST(StoreDamage, AnUnwritableFolderRunsFromMemoryAndSaysSoOnce) {
    TempDir dir;
    writeBytes(dir.file("plain-file"), "not a folder");
    const std::string path = dir.file("plain-file/save.db");
    engine::LogCapture logs;
    SaveStore s;
    EXPECT_FALSE(s.open(path));
    EXPECT_FALSE(s.hasFile());
    s.setInt("coins", 5);
    EXPECT_EQ(s.getInt("coins"), 5);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.flush());
    s.deleteAll();
    EXPECT_EQ(s.getInt("coins", -1), -1);
    EXPECT_EQ(logs.count(engine::LogLevel::Warning) + logs.count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(logs.contains("runs from memory"));
}

TEST(StoreDamage, TheGameStoreWithoutAnyFolderRunsFromMemory) {
    TempDir dir;
    writeBytes(dir.file("plain-file"), "not a folder");
    engine::setSaveDirOverride(dir.file("plain-file/saves"));
    engine::LogCapture logs;
    engine::SaveStore& s = engine::reopenSaveStore();
    EXPECT_FALSE(s.hasFile());
    s.setFloat("volume", 0.5f);
    EXPECT_EQ(s.getFloat("volume"), 0.5f);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(logs.countContaining("runs from memory"), 1);
    s.close();
    engine::setSaveDirOverride("");
}

TEST(StoreDamage, ADamagedFileWithItsLogIsMovedAsideWithoutCopyingTheLogIn) {
    TempDir dir;
    const std::string good = dir.file("good.db");
    writeGoodSave(good);
    // A save that reached the log but not the file yet, as a crash leaves it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(good.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL; UPDATE kv SET value = 'changed' WHERE key = 'key3'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    const std::string path = dir.file("save.db");
    std::filesystem::copy_file(good, path);
    std::filesystem::copy_file(good + "-wal", path + "-wal");
    sqlite3_close(db);
    overwrite(path, 47, "\x05");  // and the file's own header damaged
    const std::string file = readBytes(path), log = readBytes(path + "-wal");
    ASSERT_FALSE(log.empty());
    engine::LogCapture logs;
    SaveStore s;
    EXPECT_TRUE(s.open(path));
    EXPECT_EQ(s.keyCount(), 0u);
    auto aside = dir.filesStartingWith("save.db.damaged-");
    ASSERT_EQ(aside.size(), 2u);  // the file and its log, side by side
    const std::string asideFile = aside[0].size() < aside[1].size() ? aside[0] : aside[1];
    EXPECT_TRUE(readBytes(dir.file(asideFile)) == file);
    EXPECT_TRUE(readBytes(dir.file(asideFile + "-wal")) == log);
}
