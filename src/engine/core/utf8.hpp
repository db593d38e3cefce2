#pragma once
// UTF-8, in one place. A character is a shortest-form sequence of a code point up to U+10FFFF
// that is not a surrogate; anything else is a bad byte, and the readers step over it one byte
// at a time, so no input can stall them or read past its end.
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Reads the character at `i` and moves past it. On a bad byte returns false and moves one byte.
bool readUtf8(const char* s, std::size_t n, std::size_t& i, char32_t& out);
inline bool readUtf8(const std::string& s, std::size_t& i, char32_t& out) {
    return readUtf8(s.data(), s.size(), i, out);
}

bool isValidUtf8(const char* s, std::size_t n);
inline bool isValidUtf8(const std::string& s) { return isValidUtf8(s.data(), s.size()); }

// Code points of `text`; each bad byte becomes U+FFFD.
void decodeUtf8(const std::string& text, std::vector<char32_t>& out);
// Copies `in` to `out`, each bad byte replaced by U+FFFD.
void sanitizeUtf8(const std::string& in, std::string& out);
// Appends one code point; a surrogate or a value past U+10FFFF is written as U+FFFD.
void appendUtf8(char32_t cp, std::string& out);

}  // namespace engine
