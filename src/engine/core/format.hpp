#pragma once
// Number formats shown to the player, in one place.
#include <string>

namespace engine {

// Whole number with thousands separators, rounded half away from zero: 1500 -> "1,500".
std::string formatN0(double value);
// Fixed two decimals ("0.00" and "f2"): 3.14159 -> "3.14", 2 -> "2.00".
std::string formatFixed2(double value);
// Whole number without separators ("0"): 2.5 -> "3".
std::string formatWhole(double value);
// General float format: up to 7 significant digits, no trailing zeros: 87.5 -> "87.5",
// 120 -> "120", 0.1f -> "0.1", 1e7 -> "1E+07".
std::string formatGeneral(float value);

}  // namespace engine
