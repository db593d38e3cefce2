/*
 * Gives animation events three entry points without parameters, each handing its own clip and its
 * own name to the shared play(). The audio source is cached in AS, filled by start() or by the
 * first play() that finds it empty, so the two may run in either order.
 */
#include "game/stage/animation_sound_player.hpp"

#include "engine/core/registry.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void AnimationSoundPlayer::start() { AS = getComponent<engine::AudioSource>(); }

void AnimationSoundPlayer::PlayAC001() { play(AC001, "PlayAC001"); }
void AnimationSoundPlayer::PlayAC002() { play(AC002, "PlayAC002"); }
void AnimationSoundPlayer::PlayAC003() { play(AC003, "PlayAC003"); }

// The source is checked before the clip, so an object lacking both reports only the source. `step`
// serves the fault text alone and has no effect on the sound.
void AnimationSoundPlayer::play(const engine::SoundRef& clip, const char* step) {
    // An event may come before the first frame step of a freshly shown object.
    if (!AS) AS = getComponent<engine::AudioSource>();
    engine::AudioSource* source = AS.get();
    if (!source) return StageFurniture::fault(*this, step, "no AudioSource on this object");
    if (clip.empty()) return StageFurniture::fault(*this, step, "the clip is not set");
    source->playOneShot(clip);
}

static const auto reg = engine::registerComponent<AnimationSoundPlayer>("AnimationSoundPlayer")
                            .field<&AnimationSoundPlayer::AC001>("AC001")
                            .field<&AnimationSoundPlayer::AC002>("AC002")
                            .field<&AnimationSoundPlayer::AC003>("AC003")
                            .field<&AnimationSoundPlayer::AS>("AS")
                            .op<&AnimationSoundPlayer::PlayAC001>("PlayAC001")
                            .op<&AnimationSoundPlayer::PlayAC002>("PlayAC002")
                            .op<&AnimationSoundPlayer::PlayAC003>("PlayAC003");

}  // namespace game
