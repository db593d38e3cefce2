#pragma once
// Anything drawn with a colour and a frame: world sprites and interface images and texts.
// Animation colour and sprite-frame tracks drive whatever component of the target implements it.
#include "engine/core/math.hpp"

namespace engine {

class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tint() const = 0;
    virtual void setTint(Color c) = 0;
    // Sprite frame index; components without frames ignore it.
    virtual void setFrame(int frame) { (void)frame; }
};

}  // namespace engine
