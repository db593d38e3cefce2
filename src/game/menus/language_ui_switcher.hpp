#pragma once
// An object meant for one language (a picture, a whole panel): it hides itself unless its
// Language is the game's, deciding once, as soon as it is enabled, so a window shown in the
// middle of a frame never draws the other language's objects. A screen holds one per
// language; with no language chosen all of them disappear.
#include <cstdint>

#include "engine/core/component.hpp"

namespace game {

class LanguageUISwitcher : public engine::Component {
public:
    std::int32_t Language = 0;

    void onEnable() override;
    void start() override;

private:
    void decide();
    bool decided_ = false;
};

}  // namespace game
