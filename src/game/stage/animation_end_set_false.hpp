#pragma once
// An animation event at the end of a clip hides this object.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class AnimationEndSetFalse : public engine::Component {
public:
    void AnimationEnd();
};

}  // namespace game
