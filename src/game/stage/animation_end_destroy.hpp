#pragma once
// An animation event at the end of a clip removes this object and, if it has one, its
// parent (an effect that takes its holder with it).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class AnimationEndDestroy : public engine::Component {
public:
    void AnimationEnd();
};

}  // namespace game
