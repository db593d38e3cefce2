/*
 * Checks and repairs UTF-8 text by walking it one sequence at a time, with the same length test
 * behind both public functions.
 */
#include "engine/ui/utf8.hpp"

namespace engine {
namespace {

// Length of the valid sequence starting at s[i], or 0 if it is not valid (overlong forms,
// surrogates and code points above U+10FFFF included).
std::size_t sequenceLength(const std::string& s, std::size_t i) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const std::size_t n = s.size();
    unsigned char c = p[i];
    if (c < 0x80) return 1;
    std::size_t len;
    // Only the second byte has a narrowed range: after E0 it starts at A0, which refuses E0 80 80,
    // a longer spelling of NUL.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c == 0xE0) { len = 3; lo = 0xA0; }
    else if (c == 0xED) { len = 3; hi = 0x9F; }
    else if (c >= 0xE1 && c <= 0xEF) len = 3;
    else if (c == 0xF0) { len = 4; lo = 0x90; }
    else if (c >= 0xF1 && c <= 0xF3) len = 4;
    else if (c == 0xF4) { len = 4; hi = 0x8F; }
    else return 0;
    // i is below n here, so the subtraction cannot wrap, and the reads below stay inside the
    // string.
    if (n - i < len) return 0;
    if (p[i + 1] < lo || p[i + 1] > hi) return 0;
    for (std::size_t k = 2; k < len; ++k) {
        if (p[i + k] < 0x80 || p[i + k] > 0xBF) return 0;
    }
    return len;
}

}  // namespace

bool isValidUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        std::size_t len = sequenceLength(s, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

void sanitizeUtf8(const std::string& in, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < in.size();) {
        std::size_t len = sequenceLength(in, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            // Moves on by one byte, so E2 82 41 becomes two U+FFFD followed by A.
            ++i;
        } else {
            out.append(in, i, len);
            i += len;
        }
    }
}

}  // namespace engine
