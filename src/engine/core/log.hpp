#pragma once
// Logging with swappable sinks. The default sink writes to stderr; tests install a
// capturing sink and read back what the code logged.
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

using LogSink = std::function<void(const LogEntry&)>;

// Replaces the active sink and returns the previous one.
LogSink setLogSink(LogSink sink);

void log(LogLevel level, const std::string& text);
inline void logDebug(const std::string& text) { log(LogLevel::Debug, text); }
inline void logInfo(const std::string& text) { log(LogLevel::Info, text); }
inline void logWarning(const std::string& text) { log(LogLevel::Warning, text); }
inline void logError(const std::string& text) { log(LogLevel::Error, text); }

// Logs a fault only the first time this exact text is seen, so a broken reference in a
// per-frame step reports once instead of flooding the log.
void logFaultOnce(const std::string& text);
void clearFaultMemory();

// Collects every entry while alive and restores the previous sink afterwards.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& entries() const { return entries_; }
    bool contains(const std::string& fragment) const;
    int count(LogLevel level) const;
    int countContaining(const std::string& fragment) const;
    void clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    LogSink previous_;
};

}  // namespace engine
