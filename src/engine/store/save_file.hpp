#pragma once
// The SQLite side of the save store: one table of typed values in one file.
//
// The file runs in write-ahead-log mode with synchronous=FULL on the connection, so a commit
// that returns has been synced to the disk, and a crash in the middle of a transaction leaves
// the last committed state. Keys and values only ever travel as bound parameters.
//
// Format: one table, kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID; the value column has no
// declared type, so SQLite's storage class of each value (INTEGER, REAL, TEXT) is its type.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

enum class StoreKind : std::uint8_t { Absent, Integer, Float, String };

// One value as held in memory and in the file. Integers keep SQLite's 64 bits; floats travel
// as doubles, which hold every float exactly.
struct StoreValue {
    StoreKind kind = StoreKind::Absent;
    std::int64_t integer = 0;
    double real = 0;
    std::string text;
};

enum class FileStatus {
    Ok,
    Damaged,      // not a database, or its pages or its table are broken: move it aside
    Unavailable,  // cannot be opened or written (folder, permissions, disk full, locked)
};

class SaveFile {
public:
    // A value of kind Absent deletes the key.
    struct Change {
        const std::string* key;
        const StoreValue* value;
    };
    using RowSink = std::function<void(const std::string& key, StoreValue&& value)>;

    SaveFile() = default;
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    // Opens or creates the file, checks it, and hands every readable row to `row`. Rows whose
    // value is not an integer, a float or valid UTF-8 text are skipped with a warning. On
    // anything but Ok the file is closed again and `problem` says why in plain words.
    FileStatus open(const std::string& path, const RowSink& row, std::string& problem);
    void close();
    // Closes without copying the log into the file: for a file found damaged.
    void abandon();
    bool isOpen() const { return db_ != nullptr; }

    // All changes in one durable transaction: either every one reaches the disk or none.
    // With `clearFirst`, every row is deleted first, in the same transaction.
    FileStatus write(const std::vector<Change>& changes, bool clearFirst, std::string& problem);

private:
    FileStatus fail(int rc, const char* step, std::string& problem);
    FileStatus prepareAll(std::string& problem);
    FileStatus readRows(const RowSink& row, std::string& problem);
    FileStatus runOnce(sqlite3_stmt* stmt, const char* step, std::string& problem);
    void rollback();

    sqlite3* db_ = nullptr;
    std::string path_;
    bool opening_ = false;  // failures while opening are judged by isUnavailableAtOpen
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
};

// Renames a damaged file, with its write-ahead log or rollback journal, to a new name next to
// it ("save.db.damaged-20240131-120501", "-2" and so on if taken). Returns the new name, or ""
// with `problem` set if it could not be moved.
std::string moveAside(const std::string& path, std::string& problem);

}  // namespace engine
