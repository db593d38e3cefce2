/*
 * Turns the results of a run into points and a rank letter, without keeping state.
 */
#include "game/player/stage_rank.hpp"

#include <algorithm>

namespace game {

float timePoints(float clearTime, float limitS, float limitA) {
    // With limits 60 and 90, a time of 59 gives 50, 60 and 90 give 30, and 91 gives 0.
    if (clearTime < limitS && clearTime < limitA) return 50;
    if (limitS <= clearTime && clearTime <= limitA) return 30;
    return 0;
}

float killPoints(std::int32_t kills, std::int32_t monsters) {
    return static_cast<float>(kills) / static_cast<float>(std::max<std::int32_t>(monsters, 1)) * 25;
}

float hpPoints(float hp, float maxHP) { return maxHP > 0 ? hp / maxHP * 25 : 0.0f; }

const char* rankOf(float score) {
    if (score >= 100) return "S";
    if (score >= 80) return "A";
    if (score >= 50) return "B";
    return "C";
}

}  // namespace game
