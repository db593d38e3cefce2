#pragma once
// One button of the language choice: stores its language code (0 English, 1 Chinese), saves
// the game state at once and goes on to "StartMenu".
#include <cstdint>

#include "engine/core/component.hpp"

namespace game {

class SetLanguage : public engine::Component {
public:
    std::int32_t Language = 0;

    void setLanguage();
};

}  // namespace game
