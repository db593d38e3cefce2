/*
 * Decodes and encodes UTF-8 one character at a time. The whole-string functions loop over
 * readUtf8, which moves forward on success and failure alike, so their loops end on any input.
 */
#include "engine/core/utf8.hpp"

namespace engine {

bool readUtf8(const char* s, std::size_t n, std::size_t& i, char32_t& out) {
    if (i >= n) return false;
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of bytes to follow; -1 marks a stray continuation
    // byte or a lead of 0xF8 and above.
    const int extra = b0 < 0x80 ? 0 : (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    // Also refuses a sequence cut off by the end of the text.
    if (extra < 0 || n - i <= static_cast<std::size_t>(extra)) {
        ++i;
        return false;
    }
    char32_t cp = extra == 0 ? b0 : extra == 1 ? (b0 & 0x1Fu) : extra == 2 ? (b0 & 0x0Fu) : (b0 & 0x07u);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead is skipped, since the byte that broke the sequence may start a
            // character itself.
            ++i;
            return false;
        }
        cp = (cp << 6) | (b & 0x3Fu);
    }
    // Smallest code point for each length: C0 80 decodes to 0, below 0x80, so it is refused as
    // overlong.
    static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
    if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += static_cast<std::size_t>(extra) + 1;
    out = cp;
    return true;
}

bool isValidUtf8(const char* s, std::size_t n) {
    char32_t cp;
    for (std::size_t i = 0; i < n;) {
        if (!readUtf8(s, n, i, cp)) return false;
    }
    return true;
}

void decodeUtf8(const std::string& text, std::vector<char32_t>& out) {
    out.clear();
    char32_t cp;
    // E2 82 41 gives U+FFFD twice, then 'A'.
    for (std::size_t i = 0; i < text.size();) out.push_back(readUtf8(text, i, cp) ? cp : U'\uFFFD');
}

void sanitizeUtf8(const std::string& in, std::string& out) {
    out.clear();
    char32_t cp;
    for (std::size_t i = 0; i < in.size();) {
        const std::size_t start = i;
        if (readUtf8(in, i, cp)) out.append(in, start, i - start);
        else out += "\xEF\xBF\xBD";
    }
}

void appendUtf8(char32_t cp, std::string& out) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace engine
