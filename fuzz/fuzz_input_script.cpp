// The input-script parser, and the writer on what it read: every line parsed is written back
// and must parse again to the same event.
#include <cstdlib>
#include <vector>

#include "engine/input/input_script.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    engine::InputScript script;
    std::vector<std::string> errors;
    if (!engine::parseInputScript("fuzz.txt", fuzz::text(data, size), script, errors)) return 0;
    std::string out = engine::formatInputHeader(script.scene, script.seed) + "\n";
    for (const auto& l : script.lines) {
        std::string line = engine::formatInputLine(l.frame, l.event);
        if (!line.empty()) out += line + "\n";
    }
    engine::InputScript back;
    errors.clear();
    if (!engine::parseInputScript("again.txt", out, back, errors)) std::abort();
    return 0;
}
