#pragma once
// Shared by the fuzz targets: quiet logging and one-time set-up. Each target defines
// LLVMFuzzerTestOneInput; built with libFuzzer it is a fuzzer, built with replay_main.cpp it
// replays files (the kept crashing inputs) under CTest.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/log.hpp"

namespace fuzz {

// Logging every rejected input would be most of the work; the messages are not under test.
inline void quietLogs() {
    static const bool done = (engine::setLogSink([](const engine::LogEntry&) {}), true);
    (void)done;
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
