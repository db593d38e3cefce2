#pragma once
// A door to another scene: the player walking in loads `goToTheScene`. The name must be one of
// the game's scenes (`burstrunner check` reports any other); in play a name without a scene
// file is logged and nothing is loaded.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class Door : public engine::Component {
public:
    std::string goToTheScene;

    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
