#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>

#include "engine/core/log.hpp"
#include "engine/store/save_store.hpp"
#include "engine/store_test_files.hpp"

using engine::SaveStore;
using engine::StoreKind;
using store_test::readRaw;
using store_test::TempDir;

TEST(StoreValues, TypedValuesReachTheFileOnlyOnFlushAndComeBackExactly) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    {
        SaveStore s;
        ASSERT_TRUE(s.open(path));
        s.setInt("coins", -123456);
        s.setInt("max", INT32_MAX);
        s.setFloat("time", 12.345678f);
        s.setFloat("tiny", FLT_MIN);
        s.setString("rank", "S");
        s.setString("name", "中文 ✓");
        // Reads see the writes at once, but the file has none of them yet.
        EXPECT_EQ(s.getInt("coins"), -123456);
        EXPECT_EQ(s.getString("name"), "中文 ✓");
        EXPECT_TRUE(readRaw(path).empty());
        ASSERT_TRUE(s.flush());
        EXPECT_FALSE(s.hasPendingChanges());
        auto raw = readRaw(path);
        ASSERT_EQ(raw.size(), 6u);
        EXPECT_EQ(raw["coins"].type, SQLITE_INTEGER);
        EXPECT_EQ(raw["time"].type, SQLITE_FLOAT);
        EXPECT_EQ(raw["rank"].type, SQLITE_TEXT);
        EXPECT_EQ(raw["name"].text, "中文 ✓");
    }
    SaveStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.keyCount(), 6u);
    EXPECT_EQ(again.getInt("coins"), -123456);
    EXPECT_EQ(again.getInt("max"), INT32_MAX);
    EXPECT_EQ(again.getFloat("time"), 12.345678f);
    EXPECT_EQ(again.getFloat("tiny"), FLT_MIN);
    EXPECT_EQ(again.getString("rank"), "S");
    EXPECT_EQ(again.getString("name"), "中文 ✓");
}

TEST(StoreValues, AbsentKeysAndKeysOfAnotherTypeReadAsTheDefault) {
    TempDir dir;
    SaveStore s;
    ASSERT_TRUE(s.open(dir.file("save.db")));
    s.setInt("i", 7);
    s.setFloat("f", 2.5f);
    s.setString("s", "text");
    struct Case {
        const char* key;
        std::int32_t wantInt;
        float wantFloat;
        const char* wantString;
    };
    const Case cases[] = {
        {"i", 7, -1.0f, "dflt"},
        {"f", -1, 2.5f, "dflt"},
        {"s", -1, -1.0f, "text"},
        {"missing", -1, -1.0f, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(s.getInt(c.key, -1), c.wantInt);
        EXPECT_EQ(s.getFloat(c.key, -1.0f), c.wantFloat);
        EXPECT_EQ(s.getString(c.key, "dflt"), c.wantString);
    }
    // A key written again with another type takes the new type.
    s.setString("i", "now text");
    EXPECT_EQ(s.getInt("i", -1), -1);
    EXPECT_EQ(s.kindOf("i"), StoreKind::String);
}

TEST(StoreValues, ValuesInTheFileOutsideTheGameRangeAreBoundedOrDefaulted) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    {
        SaveStore s;
        ASSERT_TRUE(s.open(path));  // creates the table
    }
    ASSERT_EQ(store_test::execRaw(path,
                                  "INSERT INTO kv VALUES('big', 1099511627776), ('small', -1099511627776),"
                                  " ('huge', 1e300), ('tinyNeg', -1e300), ('blob', x'00ff'), ('null', NULL),"
                                  " ('badText', CAST(x'c328' AS TEXT)), ('ok', 'fine')"),
              SQLITE_OK);
    engine::LogCapture logs;
    SaveStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("big"), INT32_MAX);
    EXPECT_EQ(s.getInt("small"), INT32_MIN);
    EXPECT_EQ(s.getFloat("huge"), FLT_MAX);
    EXPECT_EQ(s.getFloat("tinyNeg"), -FLT_MAX);
    for (const char* key : {"blob", "null", "badText"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(s.hasKey(key));
        EXPECT_EQ(s.getString(key, "dflt"), "dflt");
        EXPECT_EQ(logs.countContaining(std::string("\"") + key + "\""), 1);
    }
    EXPECT_EQ(s.getString("ok"), "fine");
}

TEST(StoreValues, KeysAndValuesNeverBecomeSqlText) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    const std::string evilKey = "x'); DROP TABLE kv; --";
    const std::string evilValue = "'); DELETE FROM kv; SELECT ('";
    {
        SaveStore s;
        ASSERT_TRUE(s.open(path));
        s.setString(evilKey, evilValue);
        s.setInt("other", 1);
        ASSERT_TRUE(s.flush());
        s.deleteKey("other\" OR 1=1 --");  // absent: nothing happens
        ASSERT_TRUE(s.flush());
    }
    auto raw = readRaw(path);
    ASSERT_EQ(raw.size(), 2u);
    EXPECT_EQ(raw[evilKey].text, evilValue);
    EXPECT_EQ(raw["other"].integer, 1);
}

TEST(StoreValues, DeleteKeyReachesTheFileOnFlushAndDeleteAllAtOnce) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    SaveStore s;
    ASSERT_TRUE(s.open(path));
    s.setInt("a", 1);
    s.setInt("b", 2);
    s.setInt("c", 3);
    ASSERT_TRUE(s.flush());
    s.deleteKey("a");
    EXPECT_FALSE(s.hasKey("a"));
    EXPECT_EQ(readRaw(path).count("a"), 1u);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(readRaw(path).count("a"), 0u);
    EXPECT_EQ(s.keyCount(), 2u);

    s.setInt("pending", 9);  // never flushed: delete-all drops it too
    s.deleteAll();
    EXPECT_EQ(s.keyCount(), 0u);
    EXPECT_EQ(s.getInt("b", -1), -1);
    EXPECT_TRUE(readRaw(path).empty());
    EXPECT_TRUE(s.flush());
    EXPECT_TRUE(readRaw(path).empty());
    // The store goes on working after a delete-all.
    s.setInt("b", 5);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(readRaw(path)["b"].integer, 5);
}

TEST(StoreValues, WritesNotFlushedAreLostWhenTheStoreCloses) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    {
        SaveStore s;
        ASSERT_TRUE(s.open(path));
        s.setInt("kept", 1);
        ASSERT_TRUE(s.flush());
        s.setInt("kept", 2);
        s.setInt("lost", 3);
    }
    SaveStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("kept"), 1);
    EXPECT_FALSE(s.hasKey("lost"));
}

TEST(StoreValues, TheFileUsesTheWriteAheadLog) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    {
        SaveStore s;
        ASSERT_TRUE(s.open(path));
        s.setInt("a", 1);
        ASSERT_TRUE(s.flush());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST(StoreValues, AFlushBlockedByAnotherConnectionKeepsTheChangesForTheNextFlush) {
    TempDir dir;
    const std::string path = dir.file("save.db");
    SaveStore s;
    ASSERT_TRUE(s.open(path));
    s.setInt("a", 1);
    ASSERT_TRUE(s.flush());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::LogCapture logs;
    s.setInt("a", 2);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(logs.countContaining("could not save"), 1);  // said once, not at every try
    EXPECT_TRUE(s.hasPendingChanges());
    EXPECT_EQ(s.getInt("a"), 2);
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    EXPECT_TRUE(s.flush());
    EXPECT_EQ(readRaw(path)["a"].integer, 2);
}
