/*
 * Sends log entries to one process-wide sink, stderr unless replaced. Faults logged through
 * logFaultOnce pass a memory of seen texts first, while LogCapture installs itself as the sink and
 * puts the old one back when destroyed.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <unordered_set>

namespace engine {
namespace {

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "log";
}

void writeStderr(const LogEntry& e) {
    std::fprintf(stderr, "[%s] %s\n", levelName(e.level), e.text.c_str());
}

LogSink& sink() {
    static LogSink s = writeStderr;
    return s;
}

std::unordered_set<std::string>& faultMemory() {
    static std::unordered_set<std::string> seen;
    return seen;
}

}  // namespace

LogSink setLogSink(LogSink next) {
    LogSink prev = std::move(sink());
    // An empty function falls back to stderr, since calling an empty sink would throw.
    sink() = next ? std::move(next) : LogSink(writeStderr);
    return prev;
}

void log(LogLevel level, const std::string& text) { sink()(LogEntry{level, text}); }

void logFaultOnce(const std::string& text) {
    // insert reports true only for a new text, so a fault seen before a capture began stays silent
    // until the memory is cleared.
    if (faultMemory().insert(text).second) log(LogLevel::Error, text);
}

void clearFaultMemory() { faultMemory().clear(); }

LogCapture::LogCapture() {
    previous_ = setLogSink([this](const LogEntry& e) { entries_.push_back(e); });
}

// Nested captures must end in reverse order, or the sink of an outer one could be restored after
// that capture is gone.
LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

bool LogCapture::contains(const std::string& fragment) const { return countContaining(fragment) > 0; }

int LogCapture::count(LogLevel level) const {
    int n = 0;
    for (const auto& e : entries_) n += e.level == level ? 1 : 0;
    return n;
}

int LogCapture::countContaining(const std::string& fragment) const {
    int n = 0;
    // Counts entries, not occurrences: one entry holding the fragment twice adds 1.
    for (const auto& e : entries_) n += e.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace engine
