#pragma once
// Saves the game state into the save store when created, so a scene saves it by containing one.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class SaveData : public engine::Component {
public:
    void awake() override;

private:
    engine::ObjectRef gameManager;
};

}  // namespace game
