#pragma once
// For the game state object of a menu scene that may be the first scene run (a tool, a test or
// a screenshot starting there): on the same object as a GameManager, it loads the save store
// into it only when that GameManager became the single instance. When the game state already
// lives (the usual way in, from "LogoPage"), the scene's copy removes itself and nothing is
// reloaded, so coins, the stage-select page and settings not saved yet stay as they are.
#include "engine/core/component.hpp"

namespace game {

class LoadDataIfFirst : public engine::Component {
public:
    void awake() override;
};

}  // namespace game
