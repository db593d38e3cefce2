#pragma once
// Keeps the game's widgets (buttons, toggles, sliders, scroll views) from taking touches, keys
// or input-script lines while an advert covers the screen, and gives each back its state after.
// Only widgets it switched off are switched on again.
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {

class GameObject;
class World;

class AdInputLock {
public:
    // Switches off every widget of the world outside `exempt`'s hierarchy that still takes
    // input. Called again while engaged, it catches widgets shown since.
    void engage(World& world, const GameObject* exempt);
    void release();
    bool engaged() const { return engaged_; }
    std::size_t heldCount() const { return held_.size(); }

private:
    std::vector<ComponentRefBase> held_;
    bool engaged_ = false;
};

}  // namespace engine
