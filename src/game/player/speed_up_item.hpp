#pragma once
// A speed item: the player touching it runs at 20 for the rest of the stage run.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class SpeedUpItem : public engine::Component {
public:
    engine::ObjectRef Player_root;

    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
