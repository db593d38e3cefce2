/*
 * Crossfades two audio sources by changing their volumes a little each frame. Entering the trigger
 * only sets isTrigger; update() then calls Switching() until the boss music reaches its target,
 * which clears the flag. A separate flag, isBGMFadeOut, lowers both sources and is not cleared
 * here. Timer and GetBossBGMVolume carry the switch's progress from frame to frame.
 */
#include "game/stage/bgm_controller.hpp"

#include <algorithm>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {
namespace {
constexpr float kFadePerSecond = 0.5f;
constexpr float kSilenceUntilBossMusic = 3.5f;  // seconds from the player walking in

void lower(engine::AudioSource& s, float by) { s.volume = std::max(0.0f, s.volume - by); }
}  // namespace

void BGMController::onTriggerEnter(engine::Collider2D& other) {
    if (StageFurniture::isPlayer(other)) isTrigger = true;
}

void BGMController::start() {
    // Read at the start, before the fades below change the source's volume; Switching() later uses
    // it as the fade-in target.
    if (engine::AudioSource* boss = BossBGM.get()) sceneBossVolume_ = boss->volume;
}

void BGMController::BGMFadeOut() { isBGMFadeOut = true; }

void BGMController::update() {
    const float dt = world().time().deltaTime;
    if (isTrigger) Switching(dt);
    if (isBGMFadeOut) {
        if (engine::AudioSource* bgm = BGM.get()) lower(*bgm, kFadePerSecond * dt);
        if (engine::AudioSource* boss = BossBGM.get()) lower(*boss, kFadePerSecond * dt);
    }
}

void BGMController::Switching(float dt) {
    const char* step = "update";
    engine::AudioSource* bgm = BGM.get();
    // Returning here also holds Timer still, so without the stage music source the boss music does
    // not start either.
    if (!bgm) return StageFurniture::fault(*this, step, "the audio source \"BGM\" is missing");
    // From volume 1 this takes 2 s, which leaves about 1.5 s of silence before the boss music at
    // 3.5 s.
    lower(*bgm, kFadePerSecond * dt);
    Timer += dt;
    if (bgm->volume <= 0) {
        bgm->volume = 0;
        bgm->stop();
    }
    if (Timer < kSilenceUntilBossMusic) return;
    // An object that is already shown passes through untouched. A missing one is reported but does
    // not end the step, since the fade-in below needs only BossBGM.
    if (StageFurniture::isHidden(BossBGMObject)) {
        StageFurniture::setShown(*this, BossBGMObject, true, "BossBGMObject", step);
    } else if (!StageFurniture::exists(BossBGMObject)) {
        StageFurniture::fault(*this, step, "the reference \"BossBGMObject\" is missing");
    }
    engine::AudioSource* boss = BossBGM.get();
    if (!boss) return StageFurniture::fault(*this, step, "the audio source \"BossBGM\" is missing");
    // Done once per component: the flag stays set, so walking in again later does not drop boss
    // music that is already playing back to 0.
    if (!GetBossBGMVolume) {
        // The scene's value: a fade-out running since before the switch must not become the target.
        BossBGMVolume = sceneBossVolume_;
        boss->volume = 0;
        GetBossBGMVolume = true;
    }
    boss->volume += kFadePerSecond * dt;
    // The last step usually overshoots, so the volume is set to the target exactly. A scene volume
    // of 0.8 takes about 1.6 s. Timer returns to 0 so that a later entry counts from the
    // beginning.
    if (boss->volume >= BossBGMVolume) {
        boss->volume = BossBGMVolume;
        isTrigger = false;
        Timer = 0;
    }
}

static const auto reg = engine::registerComponent<BGMController>("BGMController")
                            .field<&BGMController::BGM>("BGM")
                            .field<&BGMController::BossBGM>("BossBGM")
                            .field<&BGMController::BossBGMObject>("BossBGMObject")
                            .field<&BGMController::isTrigger>("isTrigger")
                            .field<&BGMController::isBGMFadeOut>("isBGMFadeOut")
                            .op<&BGMController::BGMFadeOut>("BGMFadeOut");

}  // namespace game
