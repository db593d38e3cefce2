#pragma once
// The game's persistent key-value store: integers, floats and strings under string keys.
//
// Every value lives in memory; reads see the latest writes at once. Writes reach the file only
// on flush(), as one durable transaction, so a crash mid-save leaves the previous complete save
// and a flush that returns true has reached the disk. A read of an absent key, or of a key
// stored with another type, gives the caller's default.
//
// Bad files never stop the game: a file that is not a readable database is moved aside under a
// new name (see moveAside), the log says so, and the store starts empty. If no file can be
// opened or written, the store keeps working from memory and the log says so once.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/store/save_file.hpp"

namespace engine {

class SaveStore {
public:
    SaveStore() = default;
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Opens the file at `path` (created if absent) and loads its values, replacing everything
    // held in memory. Returns whether a file now backs the store.
    bool open(const std::string& path);
    // Runs from memory only (no folder available); `why` goes to the log.
    void openWithoutFile(const std::string& why);
    // Closes the file and forgets every value; writes not flushed are lost.
    void close();
    bool hasFile() const { return file_.isOpen(); }
    // The file last opened or tried ("" after openWithoutFile).
    const std::string& path() const { return path_; }

    std::int32_t getInt(const std::string& key, std::int32_t defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;
    bool hasKey(const std::string& key) const { return kindOf(key) != StoreKind::Absent; }
    StoreKind kindOf(const std::string& key) const;
    std::size_t keyCount() const;

    void setInt(const std::string& key, std::int32_t value);
    // SQLite has no NaN: a NaN reads back as it is until the next start, then as the default.
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void deleteKey(const std::string& key);

    // Writes every change since the last flush in one durable transaction. True when the file
    // now holds exactly what memory holds; false when running from memory or the write failed
    // (the changes stay pending and the next flush tries again).
    bool flush();
    bool hasPendingChanges() const { return !dirty_.empty(); }
    // Removes every key from memory and from the file, at once.
    void deleteAll();

private:
    struct Entry {
        StoreValue value;
        bool dirty = false;
    };
    using Node = std::pair<const std::string, Entry>;

    const StoreValue* find(const std::string& key) const;
    void markDirty(Node& node);
    // Moves a damaged file aside and starts a new empty one at the same path; `when` says
    // what the store was doing, for the log.
    bool replaceDamagedFile(const std::string& problem, const char* when);
    void reportUnavailable(const std::string& problem);
    void dropDeletedEntries();

    SaveFile file_;
    std::string path_;
    std::unordered_map<std::string, Entry> entries_;
    std::vector<Node*> dirty_;
    std::vector<SaveFile::Change> changes_;  // reused by flush
    bool clearPending_ = false;              // deleteAll could not reach the file yet
    bool writeFailureReported_ = false;
};

// The store the game uses, opened on first use at saveDir() + "/" + kSaveFileName.
SaveStore& saveStore();
// Closes the game's store and opens it again in saveDir(), for a changed folder (tests, tools).
SaveStore& reopenSaveStore();

inline constexpr const char* kSaveFileName = "save.db";

}  // namespace engine
