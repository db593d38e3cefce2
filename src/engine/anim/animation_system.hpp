#pragma once
// Advances every animator of a world in the frame's animate phase, in the order the animators
// were created. Attached on first use by Animator::awake.
#include <cstddef>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/world.hpp"

namespace engine {

class Animator;

class AnimationSystem : public Subsystem {
public:
    void add(Animator& animator);
    void animate(World& world, float dt) override;
    // Animators still alive (shown or hidden).
    std::size_t count() const;

private:
    std::vector<ComponentRef<Animator>> animators_;
};

}  // namespace engine
