// The UTF-8 reader: never reads past the end, never stalls, and what it accepts or repairs is
// valid UTF-8 that decodes to the same characters.
#include <cstdlib>
#include <vector>

#include "engine/core/utf8.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string in = fuzz::text(data, size);
    std::vector<char32_t> decoded;
    engine::decodeUtf8(in, decoded);
    std::string clean;
    engine::sanitizeUtf8(in, clean);
    if (!engine::isValidUtf8(clean)) std::abort();
    std::string again;
    for (char32_t c : decoded) engine::appendUtf8(c, again);
    // Decoding replaces each bad byte by U+FFFD, as sanitising does.
    if (again != clean) std::abort();
    if (engine::isValidUtf8(in) && clean != in) std::abort();
    std::size_t i = 0, steps = 0;
    char32_t c = 0;
    while (i < in.size()) {
        const std::size_t before = i;
        engine::readUtf8(in, i, c);
        if (i <= before || i > in.size()) std::abort();
        ++steps;
    }
    if (steps != decoded.size()) std::abort();
    return 0;
}
