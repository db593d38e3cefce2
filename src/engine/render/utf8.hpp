#pragma once
// UTF-8 decoding that never fails: malformed bytes become U+FFFD, one per bad byte.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

void decodeUtf8(const std::string& text, std::vector<char32_t>& out);
void appendUtf8(char32_t cp, std::string& out);

}  // namespace engine
