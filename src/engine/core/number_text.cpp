/*
 * Converts between numbers and text so that a finite value, once written, reads back as the same
 * value. The parser checks the whole string against a plain decimal grammar before converting; the
 * writers try growing precision and stop at the first text that parses back equal.
 */
#include "engine/core/number_text.hpp"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

bool parseFloatText(const std::string& s, float& out) {
    // strtof alone would also take leading spaces, a plus sign, hex, inf and nan, so the form is
    // checked by hand. .5 and 5. pass; a lone minus, 1e and 1.5x do not, and out is then left
    // untouched.
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    bool digits = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, digits = true;
    }
    if (!digits) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        bool exp = false;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, exp = true;
        if (!exp) return false;
    }
    if (i != s.size()) return false;
    errno = 0;
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    // 1e50 fits the grammar but overflows float to infinity, so it is refused here.
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string shortestFloatText(float value) {
    char buf[64];
    // Nine significant digits are enough to tell any finite float from its neighbours.
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    std::string best = buf;
    // "100" reads better than "1e+02"; take the plain form unless the exponent is shorter.
    for (int precision = 0; precision <= 60; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*f", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) {
            // Ties go to the plain form: 10000 and 1e+04 both have five characters, so 10000 wins,
            // while 1e+10 stays.
            if (std::string(buf).size() <= best.size()) best = buf;
            break;
        }
    }
    return best;
}

std::string plainDecimalText(double value) {
    if (!std::isfinite(value)) return "0";
    // Room for the longest fixed form of a double (about 1e308, or 1e-324 with its zeros).
    char buf[400];
    // Stops at the fewest decimals that read back equal: 0.1 needs one, 1e-10 needs ten, and a
    // whole number none.
    for (int precision = 0; precision <= 340; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*f", precision, value);
        if (std::strtod(buf, nullptr) == value) break;
    }
    return buf;
}

}  // namespace engine
