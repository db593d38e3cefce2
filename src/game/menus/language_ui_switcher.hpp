#pragma once
// An object meant for one language (a picture, a whole panel): it hides itself, once, when it
// first runs, unless its Language is the game's. A screen holds one per language; with no
// language chosen all of them disappear.
#include <cstdint>

#include "engine/core/component.hpp"

namespace game {

class LanguageUISwitcher : public engine::Component {
public:
    std::int32_t Language = 0;

    void start() override;
};

}  // namespace game
