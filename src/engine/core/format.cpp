/*
 * Turns numbers into display text. The three fixed formats share one path, which rounds on printed
 * decimal digits, splits them into whole and fraction, then adds sign, commas and point. The
 * general format leaves rounding to printf and only tidies the result. Both check for NaN and
 * infinity first, since the later steps expect plain numerals.
 */
#include "engine/core/format.hpp"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

bool nonFinite(double v, std::string& out) {
    if (std::isnan(v)) {
        out = "NaN";
        return true;
    }
    if (std::isinf(v)) {
        out = v > 0 ? "Infinity" : "-Infinity";
        return true;
    }
    return false;
}

// Rounds to `decimals` places, half away from zero, on the decimal text printed with three
// guard digits, so 0.125 -> "0.13" and 2.5 -> "3" as players expect (printf alone rounds to even).
std::string roundedDigits(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals + 3, std::fabs(v));
    // buf = integer part '.' decimals+3 digits; round the tail by hand.
    std::string s(buf);
    std::size_t dot = s.find('.');
    // Dropping the point leaves one digit string, so a carry can run from the fraction into the
    // whole part. With two decimals 9.995 prints as 9.99500, giving digits 999 and next digit 5;
    // the carry turns them into 000 and then 1000, which fixed() splits into 10 and 00.
    std::string digits = s.substr(0, dot) + s.substr(dot + 1, static_cast<std::size_t>(decimals));
    int next = s[dot + 1 + static_cast<std::size_t>(decimals)] - '0';
    if (next >= 5) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0) {
            if (digits[static_cast<std::size_t>(i)] == '9') {
                digits[static_cast<std::size_t>(i)] = '0';
                --i;
            } else {
                ++digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0) digits.insert(digits.begin(), '1');
    }
    return digits;  // decimals last digits are the fraction
}

std::string groupThousands(const std::string& whole) {
    std::string out;
    int n = static_cast<int>(whole.size());
    for (int i = 0; i < n; ++i) {
        out.push_back(whole[static_cast<std::size_t>(i)]);
        int left = n - 1 - i;
        // Counting the digits still to come places commas without padding: 1234567 gets one with 6
        // left and one with 3 left, and none at the end.
        if (left > 0 && left % 3 == 0) out.push_back(',');
    }
    return out;
}

bool isZeroDigits(const std::string& d) {
    for (char c : d) {
        if (c != '0') return false;
    }
    return true;
}

std::string fixed(double v, int decimals, bool group) {
    std::string out;
    if (nonFinite(v, out)) return out;
    std::string d = roundedDigits(v, decimals);
    std::string whole = d.substr(0, d.size() - static_cast<std::size_t>(decimals));
    std::string frac = d.substr(d.size() - static_cast<std::size_t>(decimals));
    if (whole.empty()) whole = "0";
    // The sign is decided after rounding, so -0.001 at two decimals gives 0.00 and not -0.00.
    if (v < 0 && !isZeroDigits(d)) out.push_back('-');
    out += group ? groupThousands(whole) : whole;
    if (decimals > 0) out += "." + frac;
    return out;
}

}  // namespace

std::string formatN0(double value) { return fixed(value, 0, true); }
std::string formatFixed2(double value) { return fixed(value, 2, false); }
std::string formatWhole(double value) { return fixed(value, 0, false); }

std::string formatGeneral(float value) {
    std::string out;
    if (nonFinite(value, out)) return out;
    // Catches negative zero too, which printf would show as -0.
    if (value == 0.0f) return "0";
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
    std::string s(buf);
    std::size_t e = s.find('E');
    std::string mant = e == std::string::npos ? s : s.substr(0, e);
    std::string expo = e == std::string::npos ? "" : s.substr(e);
    // Only a mantissa with a point may lose zeros; without this test 120 would become 12.
    if (mant.find('.') != std::string::npos) {
        while (!mant.empty() && mant.back() == '0') mant.pop_back();
        if (!mant.empty() && mant.back() == '.') mant.pop_back();
    }
    return mant + expo;
}

}  // namespace engine
