#pragma once
// Loads the save store into the game state when created, so a scene loads it by containing one.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class LoadData : public engine::Component {
public:
    void awake() override;

private:
    engine::ObjectRef gameManager;
};

}  // namespace game
