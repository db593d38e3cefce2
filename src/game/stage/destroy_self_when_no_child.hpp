#pragma once
// Removes its own object in the first frame in which none of its eight references exists
// (unset and removed ones alike): a group that goes once its members are gone.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class DestroySelfWhenNoChild : public engine::Component {
public:
    engine::ObjectRef Children001, Children002, Children003, Children004;
    engine::ObjectRef Children005, Children006, Children007, Children008;

    void update() override;
};

}  // namespace game
