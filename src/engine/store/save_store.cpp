/*
 * Holds the game's values in a hash map and writes changed ones to a SaveFile on flush. Setters
 * and deleteKey edit an entry and queue it through markDirty; flush turns the queue into one
 * transaction and empties it once that commits. A file found damaged, at opening or while saving,
 * is moved aside and replaced, and when saving the new one is filled from memory. The free
 * functions at the end share one process-wide store, opened on first use.
 */
#include "engine/store/save_store.hpp"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/log.hpp"
#include "engine/platform/paths.hpp"

namespace engine {
namespace {

constexpr const char* kMemoryOnly = "; the game runs from memory and nothing is saved this session";

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

bool SaveStore::open(const std::string& path) {
    close();
    path_ = path;
    std::string problem;
    FileStatus st = file_.open(
        path, [this](const std::string& key, StoreValue&& v) { entries_[key].value = std::move(v); }, problem);
    if (st == FileStatus::Ok) return true;
    // Some rows may have arrived before the failure; a partial load must not pass for the save.
    entries_.clear();
    if (st == FileStatus::Damaged) return replaceDamagedFile(problem, "at start-up");
    reportUnavailable(problem);
    return false;
}

void SaveStore::openWithoutFile(const std::string& why) {
    close();
    path_.clear();
    logWarning(why + kMemoryOnly);
}

void SaveStore::close() {
    file_.close();
    dirty_.clear();
    entries_.clear();
    clearPending_ = false;
    writeFailureReported_ = false;
}

void SaveStore::reportUnavailable(const std::string& problem) {
    logWarning("cannot use the save file " + path_ + " (" + problem + ")" + kMemoryOnly);
}

bool SaveStore::replaceDamagedFile(const std::string& problem, const char* when) {
    // When a save found the damage, the database is still open and must be closed before the
    // rename, without its log being copied in.
    file_.abandon();
    std::string why;
    std::string aside = moveAside(path_, why);
    if (aside.empty()) {
        logError("the save file " + path_ + " is damaged (" + problem + ") and could not be moved aside (" + why + ")" +
                 kMemoryOnly);
        return false;
    }
    logError("the save file " + path_ + " was found damaged " + when + " (" + problem + "); it was moved to " + aside +
             " and a new save file was started");
    persistSavedFiles();
    std::string again;
    // The sink discards rows, so reopening during a flush leaves entries_ intact for flush to
    // write out.
    if (file_.open(path_, [](const std::string&, StoreValue&&) {}, again) != FileStatus::Ok) {
        reportUnavailable(again);
        return false;
    }
    return true;
}

const StoreValue* SaveStore::find(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.value;
}

StoreKind SaveStore::kindOf(const std::string& key) const {
    const StoreValue* v = find(key);
    return v ? v->kind : StoreKind::Absent;
}

std::size_t SaveStore::keyCount() const {
    std::size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.value.kind != StoreKind::Absent ? 1 : 0;
    return n;
}

// Clamps out-of-range integers, where a plain cast would wrap: a stored 3000000000 reads as
// 2147483647.
std::int32_t SaveStore::getInt(const std::string& key, std::int32_t defaultValue) const {
    const StoreValue* v = find(key);
    if (!v || v->kind != StoreKind::Integer) return defaultValue;
    // The file may hold any 64-bit integer; the game's numbers are 32-bit.
    if (v->integer > INT32_MAX) return INT32_MAX;
    if (v->integer < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(v->integer);
}

// A stored 1e300 reads as FLT_MAX, while an infinity is passed through. An Integer entry gives the
// default, without conversion.
float SaveStore::getFloat(const std::string& key, float defaultValue) const {
    const StoreValue* v = find(key);
    if (!v || v->kind != StoreKind::Float) return defaultValue;
    // A double beyond the float range has no float to convert to.
    if (std::isfinite(v->real) && std::fabs(v->real) > FLT_MAX) return v->real > 0 ? FLT_MAX : -FLT_MAX;
    return static_cast<float>(v->real);
}

std::string SaveStore::getString(const std::string& key, const std::string& defaultValue) const {
    const StoreValue* v = find(key);
    if (!v || v->kind != StoreKind::String) return defaultValue;
    return v->text;
}

// The flag keeps a node in dirty_ at most once, however often it is set between flushes. The
// stored pointer survives rehashing, since unordered_map moves no nodes, but not erasure.
void SaveStore::markDirty(Node& node) {
    if (node.second.dirty) return;
    node.second.dirty = true;
    dirty_.push_back(&node);
}

// Setting a key to the value it already holds writes nothing.
void SaveStore::setInt(const std::string& key, std::int32_t value) {
    auto [it, fresh] = entries_.try_emplace(key);
    StoreValue& v = it->second.value;
    if (!fresh && v.kind == StoreKind::Integer && v.integer == value) return;
    v.kind = StoreKind::Integer;
    v.integer = value;
    markDirty(*it);
}

void SaveStore::setFloat(const std::string& key, float value) {
    auto [it, fresh] = entries_.try_emplace(key);
    StoreValue& v = it->second.value;
    const double d = value;
    if (!fresh && v.kind == StoreKind::Float && sameBits(v.real, d)) return;
    v.kind = StoreKind::Float;
    v.real = d;
    markDirty(*it);
}

void SaveStore::setString(const std::string& key, const std::string& value) {
    auto [it, fresh] = entries_.try_emplace(key);
    StoreValue& v = it->second.value;
    if (!fresh && v.kind == StoreKind::String && v.text == value) return;
    v.kind = StoreKind::String;
    v.text = value;
    markDirty(*it);
}

void SaveStore::deleteKey(const std::string& key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.value.kind == StoreKind::Absent) return;
    // The entry is blanked, not erased: flush needs the Absent node to delete the row, and dirty_
    // may already point at it.
    it->second.value = StoreValue{};
    markDirty(*it);
}

// Call this only after dirty_ is emptied, since erasing a queued node would leave a dangling
// pointer.
void SaveStore::dropDeletedEntries() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        it = it->second.value.kind == StoreKind::Absent ? entries_.erase(it) : std::next(it);
    }
}

bool SaveStore::flush() {
    if (!file_.isOpen()) return false;
    if (dirty_.empty() && !clearPending_) return true;
    changes_.clear();
    for (Node* n : dirty_) changes_.push_back({&n->first, &n->second.value});
    std::string problem;
    FileStatus st = file_.write(changes_, clearPending_, problem);
    if (st == FileStatus::Damaged) {
        if (!replaceDamagedFile(problem, "while saving")) return false;
        // The new file is empty: everything held in memory goes into it.
        for (Node* n : dirty_) n->second.dirty = false;
        dirty_.clear();
        dropDeletedEntries();
        // Unchanged entries are queued too. markDirty skips flagged nodes, hence the reset of the
        // flags above.
        for (Node& n : entries_) markDirty(n);
        changes_.clear();
        for (Node* n : dirty_) changes_.push_back({&n->first, &n->second.value});
        st = file_.write(changes_, false, problem);
    }
    if (st != FileStatus::Ok) {
        if (!writeFailureReported_) {
            logWarning("could not save to " + path_ + " (" + problem +
                       "); the values stay in memory and the next save tries again");
        }
        writeFailureReported_ = true;
        return false;
    }
    bool deleted = false;
    // Reached only after a successful write; a failed one returns above with the queue and
    // clearPending_ still set, so the next flush repeats the work.
    for (Node* n : dirty_) {
        n->second.dirty = false;
        deleted = deleted || n->second.value.kind == StoreKind::Absent;
    }
    dirty_.clear();
    if (deleted) dropDeletedEntries();
    clearPending_ = false;
    writeFailureReported_ = false;
    persistSavedFiles();
    return true;
}

void SaveStore::deleteAll() {
    dirty_.clear();
    entries_.clear();
    if (!file_.isOpen()) return;
    // Set before flushing so that a failed write leaves the clear pending; the next flush then
    // deletes all rows before writing keys set since, in one transaction.
    clearPending_ = true;
    flush();
}

namespace {

struct GameStore {
    SaveStore store;
    bool opened = false;
};

GameStore& gameStore() {
    static GameStore g;
    return g;
}

void openInSaveDir(SaveStore& store) {
    std::string dir = saveDir();
    if (dir.empty()) {
        store.openWithoutFile("no save folder could be found or made");
        return;
    }
    store.open((std::filesystem::path(dir) / kSaveFileName).string());
}

}  // namespace

SaveStore& saveStore() {
    GameStore& g = gameStore();
    if (!g.opened) {
        // Marked before the attempt, so a failed opening is not retried on every call;
        // reopenSaveStore tries again.
        g.opened = true;
        openInSaveDir(g.store);
    }
    return g.store;
}

SaveStore& reopenSaveStore() {
    GameStore& g = gameStore();
    // Unflushed changes are lost here. The store object stays the same, so references from
    // saveStore remain usable.
    g.store.close();
    g.opened = true;
    openInSaveDir(g.store);
    return g.store;
}

}  // namespace engine
