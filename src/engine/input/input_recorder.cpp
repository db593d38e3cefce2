/*
 * Writes widget events to a file as script lines, between open and close. Stream results go
 * through check, which keeps the first failure in error_ while recording goes on, so close can
 * still report it.
 */
#include "engine/input/input_recorder.hpp"

#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/input/input_script.hpp"

namespace engine {

InputRecorder::~InputRecorder() { close(); }

bool InputRecorder::open(const std::string& path, const std::string& scene, std::uint64_t seed, std::string& error) {
    // Ends a recording still in progress, so its handle is not lost when the object is reused.
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    path_ = path;
    lines_ = 0;
    error_.clear();
    std::string header = formatInputHeader(scene, seed) + "\n";
    check(std::fputs(header.c_str(), file_) >= 0 && std::fflush(file_) == 0);
    if (!error_.empty()) {
        error = error_;
        close();
        return false;
    }
    return true;
}

void InputRecorder::check(bool ok) {
    if (ok || !error_.empty()) return;
    error_ = "cannot write " + path_ + ": " + std::strerror(errno);
}

void InputRecorder::write(std::int64_t frame, const InputEvent& e) {
    if (!file_) return;
    std::string line = formatInputLine(frame, e);
    if (line.empty()) {
        logFaultOnce("input recording " + path_ + ": the object name \"" + e.object +
                     "\" cannot be written in a script line; its events are left out");
        return;
    }
    line += "\n";
    check(std::fputs(line.c_str(), file_) >= 0 && std::fflush(file_) == 0);
    ++lines_;
}

bool InputRecorder::close() {
    if (!file_) return error_.empty();
    // Closing may still have to write buffered data, so its result counts too. The handle is dead
    // even after a failure, hence the null.
    check(std::fclose(file_) == 0);
    file_ = nullptr;
    return error_.empty();
}

}  // namespace engine
