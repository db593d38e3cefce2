#pragma once
// The game volume slider (on the slider's object, named "GameVolumeSlider"): it starts at the
// master volume of the audio output; each change sets the master volume at once, copies it
// into GameVolume of the game state (saved with the next Save) and shows it as "75%".
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace game {

class GameVolumeSetting : public engine::Component {
public:
    engine::ComponentRef<engine::Text> GameVolumePercentage;

    void start() override;
    void ChangeGameVolume();

private:
    void showPercentage(float volume);
    engine::ComponentRef<engine::Slider> slider_;
};

}  // namespace game
