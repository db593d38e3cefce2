#pragma once
// Float text without the locale and without std::from_chars/to_chars for floating point, which
// not every standard library we build with provides (the web build's does not).
#include <string>

namespace engine {

// Reads a whole string as a finite decimal float, as from_chars would: an optional '-', digits,
// an optional fraction and exponent; no blanks, no '+', no hex, no inf or nan.
bool parseFloatText(const std::string& s, float& out);

// The shortest decimal text that reads back as the same float (exponent form where shorter).
std::string shortestFloatText(float value);

// The shortest plain decimal (no exponent) that reads back as the same double; "0" if not finite.
std::string plainDecimalText(double value);

}  // namespace engine
