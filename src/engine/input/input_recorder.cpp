#include "engine/input/input_recorder.hpp"

#include <cerrno>
#include <cstring>

#include "engine/core/log.hpp"
#include "engine/input/input_script.hpp"

namespace engine {

InputRecorder::~InputRecorder() { close(); }

bool InputRecorder::open(const std::string& path, const std::string& scene, std::uint64_t seed, std::string& error) {
    close();
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    path_ = path;
    lines_ = 0;
    std::string header = formatInputHeader(scene, seed) + "\n";
    std::fputs(header.c_str(), file_);
    std::fflush(file_);
    return true;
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
    std::fputs(line.c_str(), file_);
    std::fflush(file_);
    ++lines_;
}

void InputRecorder::close() {
    if (!file_) return;
    std::fclose(file_);
    file_ = nullptr;
}

}  // namespace engine
