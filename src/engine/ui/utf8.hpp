#pragma once
// Texts from data and from code reach the font renderer only as valid UTF-8.
#include <string>

namespace engine {

bool isValidUtf8(const std::string& s);
// Copies `in` to `out`, replacing each invalid byte sequence with U+FFFD.
void sanitizeUtf8(const std::string& in, std::string& out);

}  // namespace engine
