#pragma once
// The tick that buttons and toggles make when clicked. A ButtonSound on a widget's object or on
// any object above it (normally the canvas) decides for every widget below it; the nearest one
// wins, so a part of a screen can fall silent with an empty one (the stage's game controls,
// which make the game's own sounds) or use another sound. The tick plays through the
// AudioSource on the ButtonSound's object.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"

namespace engine {

class ButtonSound : public Component {
public:
    SoundRef clickSound;  // empty: the widgets below are silent
    float volume = 1;
};

// Plays the click sound that applies to `widget`, if any.
void playClickSound(const Component& widget);

}  // namespace engine
