#pragma once
// How a stage clear is scored and ranked: 50 points for time, 25 for the share of enemies
// killed and 25 for the HP left; the rank letter follows from the sum.
#include <cstdint>

namespace game {

// 50 below both limits, 30 from limitS to limitA inclusive, else 0.
float timePoints(float clearTime, float limitS, float limitA);
// kills / monsters x 25; a stage that counts no enemy is treated as counting one.
float killPoints(std::int32_t kills, std::int32_t monsters);
// hp / maxHP x 25; 0 when the maximum is not positive.
float hpPoints(float hp, float maxHP);
// "S" from 100, "A" from 80, "B" from 50, else "C".
const char* rankOf(float score);

}  // namespace game
