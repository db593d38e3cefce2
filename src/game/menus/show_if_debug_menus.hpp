#pragma once
// Keeps maintenance controls out of a player's build: hides its object, once, when created,
// unless the debug menus are on (a debug build, or --debug-menus; engine::debugMenusEnabled).
#include "engine/core/component.hpp"

namespace game {

class ShowIfDebugMenus : public engine::Component {
public:
    void awake() override;
};

}  // namespace game
