#pragma once
// Plays sounds from animation events: PlayAC001 to PlayAC003 each play their clip once on the
// object's own audio source, over whatever it plays.
#include "engine/audio/audio_source.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class AnimationSoundPlayer : public engine::Component {
public:
    engine::SoundRef AC001, AC002, AC003;
    engine::ComponentRef<engine::AudioSource> AS;  // this object's, taken when it first runs

    void PlayAC001();
    void PlayAC002();
    void PlayAC003();

    void start() override;

private:
    void play(const engine::SoundRef& clip, const char* step);
};

}  // namespace game
