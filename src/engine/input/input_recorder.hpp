#pragma once
// Writes the widget events the input module delivers, with their frame numbers, as an input
// script (see input_script.hpp), so a played session can be replayed frame for frame. Each line
// reaches the file as it happens, so a session that ends abruptly keeps what was played.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/input/input_event.hpp"

namespace engine {

class InputRecorder {
public:
    InputRecorder() = default;
    ~InputRecorder();
    InputRecorder(const InputRecorder&) = delete;
    InputRecorder& operator=(const InputRecorder&) = delete;

    // Creates (or empties) the file and writes the header. False, saying why, if it cannot.
    bool open(const std::string& path, const std::string& scene, std::uint64_t seed, std::string& error);
    void write(std::int64_t frame, const InputEvent& e);
    // Closes the file; false when anything could not be written (a full disk), see error().
    bool close();
    bool isOpen() const { return file_ != nullptr; }
    // The first write error since open, "" when none.
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    std::size_t linesWritten() const { return lines_; }

private:
    // Notes the first failed write; later lines are still tried (the disk may free up).
    void check(bool ok);

    std::FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
    std::size_t lines_ = 0;
};

}  // namespace engine
