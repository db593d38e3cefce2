#include "engine/store/save_file.hpp"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool isDamageCode(int rc) {
    int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// While a file is opened and checked, only these say the file cannot be reached now; any other
// failure ("unsupported file format" after one flipped header byte, a schema that does not
// parse, ...) is the file itself, and a file that is never moved aside is never saved to again.
bool isUnavailableAtOpen(int rc) {
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_NOMEM: return true;
        default: return false;
    }
}

void finalize(sqlite3_stmt*& s) {
    if (s) sqlite3_finalize(s);
    s = nullptr;
}

const char* kindWord(int type) {
    switch (type) {
        case SQLITE_NULL: return "an empty value";
        case SQLITE_BLOB: return "binary data";
        default: return "text that is not valid UTF-8";
    }
}

}  // namespace

SaveFile::~SaveFile() { close(); }

void SaveFile::close() {
    for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &eraseAll_}) finalize(*s);
    if (db_) sqlite3_close(db_);  // the last connection checkpoints and removes the log
    db_ = nullptr;
}

void SaveFile::abandon() {
    // Copying the log into a damaged file would change it before it is moved aside; the log
    // stays beside it instead and moves with it.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
}

FileStatus SaveFile::fail(int rc, const char* step, std::string& problem) {
    problem = std::string(step) + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)) + " (SQLite code " +
              std::to_string(rc) + ")";
    const bool damaged = opening_ ? !isUnavailableAtOpen(rc) : isDamageCode(rc);
    return damaged ? FileStatus::Damaged : FileStatus::Unavailable;
}

FileStatus SaveFile::runOnce(sqlite3_stmt* stmt, const char* step, std::string& problem) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) return fail(rc, step, problem);
    return FileStatus::Ok;
}

FileStatus SaveFile::open(const std::string& path, const RowSink& row, std::string& problem) {
    close();
    path_ = path;
    struct Opening {
        bool& flag;
        explicit Opening(bool& f) : flag(f) { flag = true; }
        ~Opening() { flag = false; }
    } opening(opening_);
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        FileStatus st = fail(rc, "opening the file", problem);
        close();
        return st;
    }
    sqlite3_extended_result_codes(db_, 1);
    // Another copy of the game holding the file briefly should not cost a save.
    sqlite3_busy_timeout(db_, 250);

    auto pragma = [&](const char* sql, const char* step, std::string* firstRow) -> FileStatus {
        sqlite3_stmt* s = nullptr;
        int prc = sqlite3_prepare_v2(db_, sql, -1, &s, nullptr);
        if (prc != SQLITE_OK) {
            finalize(s);
            return fail(prc, step, problem);
        }
        prc = sqlite3_step(s);
        // Switching a fresh file to the log while another copy does the same reports "locked"
        // at once, without waiting through the busy timeout: wait here instead, a second at most.
        for (int tries = 0; (prc & 0xFF) == SQLITE_BUSY && tries < 100; ++tries) {
            sqlite3_reset(s);
            sqlite3_sleep(10);
            prc = sqlite3_step(s);
        }
        if (prc == SQLITE_ROW && firstRow) {
            const unsigned char* t = sqlite3_column_text(s, 0);
            *firstRow = t ? reinterpret_cast<const char*>(t) : "";
        }
        FileStatus st = FileStatus::Ok;
        if (prc != SQLITE_ROW && prc != SQLITE_DONE) st = fail(prc, step, problem);
        finalize(s);
        return st;
    };

    // A file of garbage opens fine and fails at its first statement, so the check comes first;
    // and nothing is changed in the file before it has passed, so a file moved aside is the
    // file as it was found.
    // The full check, not quick_check: a file whose keys are out of order passes the quick one,
    // and a save into it then adds a second row for a key instead of replacing it. The file
    // holds about a hundred rows, so the full check costs nothing worth saving.
    std::string check;
    FileStatus st = pragma("PRAGMA integrity_check", "checking the file", &check);
    if (st == FileStatus::Ok && check != "ok") {
        problem = "the integrity check reports: " + check;
        st = FileStatus::Damaged;
    }
    std::string tables;
    if (st == FileStatus::Ok) {
        st = pragma("SELECT count(*) FROM sqlite_master WHERE name = 'kv'", "reading the table list", &tables);
    }
    const bool hasTable = tables == "1";
    if (st == FileStatus::Ok && hasTable) st = readRows(row, problem);
    // Where the file system cannot hold a log SQLite keeps its rollback journal, which
    // synchronous=FULL makes durable as well.
    if (st == FileStatus::Ok) st = pragma("PRAGMA journal_mode=WAL", "switching to the write-ahead log", nullptr);
    // synchronous is per connection and not kept in the file: FULL syncs the log at every commit.
    if (st == FileStatus::Ok) st = pragma("PRAGMA synchronous=FULL", "setting durable commits", nullptr);
    if (st == FileStatus::Ok && !hasTable) {
        // Inside a write transaction, and only if still absent: two copies of the game starting
        // at once on a fresh folder both see no table, and the second must wait for the first
        // and then use its table rather than fail to create its own. Whatever the first saved
        // meanwhile is read.
        rc = sqlite3_exec(db_,
                          "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, value) "
                          "WITHOUT ROWID; COMMIT",
                          nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            st = fail(rc, "creating the table", problem);
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        } else {
            st = readRows(row, problem);
        }
    }
    if (st == FileStatus::Ok) st = prepareAll(problem);
    if (st == FileStatus::Damaged) abandon();
    if (st != FileStatus::Ok) close();
    return st;
}

FileStatus SaveFile::readRows(const RowSink& row, std::string& problem) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &s, nullptr);
    if (rc != SQLITE_OK) {
        finalize(s);
        FileStatus st = fail(rc, "reading the table", problem);
        // A plain error here means a database whose table is not the one this game writes.
        return (rc & 0xFF) == SQLITE_ERROR ? FileStatus::Damaged : st;
    }
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (sqlite3_column_type(s, 0) != SQLITE_TEXT) {
            logWarning("save file " + path_ + ": a key that is not text was skipped");
            continue;
        }
        const unsigned char* k = sqlite3_column_text(s, 0);
        std::size_t kn = static_cast<std::size_t>(sqlite3_column_bytes(s, 0));
        if (!k || !isValidUtf8(reinterpret_cast<const char*>(k), kn)) {
            logWarning("save file " + path_ + ": a key that is not valid UTF-8 was skipped");
            continue;
        }
        std::string key(reinterpret_cast<const char*>(k), kn);
        StoreValue v;
        int type = sqlite3_column_type(s, 1);
        if (type == SQLITE_INTEGER) {
            v.kind = StoreKind::Integer;
            v.integer = sqlite3_column_int64(s, 1);
        } else if (type == SQLITE_FLOAT) {
            v.kind = StoreKind::Float;
            v.real = sqlite3_column_double(s, 1);
        } else if (type == SQLITE_TEXT) {
            const unsigned char* t = sqlite3_column_text(s, 1);
            std::size_t tn = static_cast<std::size_t>(sqlite3_column_bytes(s, 1));
            if (t && isValidUtf8(reinterpret_cast<const char*>(t), tn)) {
                v.kind = StoreKind::String;
                v.text.assign(reinterpret_cast<const char*>(t), tn);
            }
        }
        if (v.kind == StoreKind::Absent) {
            logWarning("save file " + path_ + ": key \"" + key + "\" holds " + kindWord(type) +
                       "; it reads as its default");
            continue;
        }
        row(key, std::move(v));
    }
    FileStatus st = FileStatus::Ok;
    if (rc != SQLITE_DONE) st = fail(rc, "reading the table", problem);
    finalize(s);
    return st;
}

FileStatus SaveFile::prepareAll(std::string& problem) {
    struct Item {
        sqlite3_stmt** slot;
        const char* sql;
    };
    const Item items[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)"},
        {&erase_, "DELETE FROM kv WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM kv"},
    };
    for (const Item& it : items) {
        int rc = sqlite3_prepare_v3(db_, it.sql, -1, SQLITE_PREPARE_PERSISTENT, it.slot, nullptr);
        if (rc != SQLITE_OK) {
            FileStatus st = fail(rc, "preparing the statements", problem);
            // A plain error: the table exists but has not the shape this game writes.
            return (rc & 0xFF) == SQLITE_ERROR ? FileStatus::Damaged : st;
        }
    }
    return FileStatus::Ok;
}

void SaveFile::rollback() {
    if (db_ && !sqlite3_get_autocommit(db_)) {
        sqlite3_step(rollback_);
        sqlite3_reset(rollback_);
    }
}

FileStatus SaveFile::write(const std::vector<Change>& changes, bool clearFirst, std::string& problem) {
    if (!db_) {
        problem = "the file is not open";
        return FileStatus::Unavailable;
    }
    if (changes.empty() && !clearFirst) return FileStatus::Ok;
    FileStatus st = runOnce(begin_, "starting the save", problem);
    if (st == FileStatus::Ok && clearFirst) st = runOnce(eraseAll_, "deleting every value", problem);
    for (std::size_t i = 0; st == FileStatus::Ok && i < changes.size(); ++i) {
        const std::string& key = *changes[i].key;
        const StoreValue& v = *changes[i].value;
        sqlite3_stmt* s = v.kind == StoreKind::Absent ? erase_ : upsert_;
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        switch (v.kind) {
            case StoreKind::Integer: sqlite3_bind_int64(s, 2, v.integer); break;
            case StoreKind::Float: sqlite3_bind_double(s, 2, v.real); break;
            case StoreKind::String:
                sqlite3_bind_text(s, 2, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC);
                break;
            case StoreKind::Absent: break;
        }
        st = runOnce(s, "writing a value", problem);
        sqlite3_clear_bindings(s);
    }
    if (st == FileStatus::Ok) st = runOnce(commit_, "committing the save", problem);
    if (st != FileStatus::Ok) rollback();
    return st;
}

std::string moveAside(const std::string& path, std::string& problem) {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    char stamp[32] = "unknown-time";
    if (localtime_r(&now, &parts)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    std::error_code ec;
    std::string base = path + ".damaged-" + stamp;
    std::string target = base;
    for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n) {
        if (n > 1000) {
            problem = "no free name next to it";
            return {};
        }
        target = base + "-" + std::to_string(n);
    }
    fs::rename(path, target, ec);
    if (ec) {
        problem = ec.message();
        return {};
    }
    // A log left next to a new file would be replayed into it, so it goes with the damaged one.
    for (const char* suffix : {"-wal", "-journal"}) {
        const std::string log = path + suffix;
        if (!fs::exists(log, ec)) continue;
        if (fs::file_size(log, ec) == 0 && !ec) {
            fs::remove(log, ec);
        } else {
            fs::rename(log, target + suffix, ec);
        }
    }
    fs::remove(path + "-shm", ec);
    return target;
}

}  // namespace engine
