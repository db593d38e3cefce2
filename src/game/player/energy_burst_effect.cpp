/*
 * Plays the side effects of an energy burst in two stages. start shakes the stage camera and plays
 * the sound at once, then schedules EnergyBurstElectricity, which triggers the animation on a
 * separate object found by name.
 */
#include "game/player/energy_burst_effect.hpp"

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/scene_fault.hpp"
#include "game/stage/camera_controller.hpp"

namespace game {

void EnergyBurstEffect::start() {
    const char* step = "EnergyBurstEffect.start";
    shakeStageCamera(*this, step);
    if (auto* source = getComponent<engine::AudioSource>()) {
        source->playOneShot(EnergyBurstSound);
    } else {
        reportSceneFault(*this, step, "no AudioSource on the burst object");
    }
    // The delayed call goes by name, so this string must match the operation registered at the
    // end.
    invoke("EnergyBurstElectricity", 0.45f);
}

// The object is looked up when the delay is over, not in start, so it only has to be active by
// then. If it is not, the fault is reported and no animation is triggered.
void EnergyBurstEffect::EnergyBurstElectricity() {
    engine::GameObject* go = world().find("EnergyBurst_Electricity");
    auto* animator = go ? go->getComponent<engine::Animator>() : nullptr;
    if (!animator) {
        reportSceneFault(*this, "EnergyBurstEffect.EnergyBurstElectricity",
                         "no active \"EnergyBurst_Electricity\" with an Animator");
    } else {
        animator->setTrigger("EnergyBurst");
    }
    engine::logDebug("已播放");
}

static const auto reg = engine::registerComponent<EnergyBurstEffect>("EnergyBurstEffect")
                            .field<&EnergyBurstEffect::EnergyBurstSound>("EnergyBurstSound")
                            .op<&EnergyBurstEffect::EnergyBurstElectricity>("EnergyBurstElectricity");

}  // namespace game
