#pragma once
// The switch from the stage music to the boss music, on a trigger area the player passes on
// the way to the boss: the stage music ("BGM") fades out at 0.5 per second and stops, 3.5 s
// after the player walked in the boss music object is shown and its music fades in from 0 to
// its own volume at 0.5 per second. The switch is one-way. BGMFadeOut (from the scene: an
// animation event or a bound action) fades both out for good. Volumes never go below 0.
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class BGMController : public engine::Component {
public:
    engine::ComponentRef<engine::AudioSource> BGM;
    engine::ComponentRef<engine::AudioSource> BossBGM;
    engine::ObjectRef BossBGMObject;  // hidden until the switch
    bool isTrigger = false;           // the switch is running
    bool isBGMFadeOut = false;        // the final fade-out is running

    void BGMFadeOut();

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    float switchTime() const { return Timer; }
    float bossVolumeTaken() const { return BossBGMVolume; }

private:
    void Switching(float dt);

    float BossBGMVolume = 0;  // the boss music's own volume, taken at the switch
    bool GetBossBGMVolume = false;
    float Timer = 0;  // seconds since the switch began
    float sceneBossVolume_ = 0;  // BossBGM's volume as the scene set it
};

}  // namespace game
