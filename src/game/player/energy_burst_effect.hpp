#pragma once
// On the energy-burst object (tagged "EnergyBurst", with a DamageValue): shakes the camera,
// plays its sound and, a moment later, sets off the stage's electric animation. The object's
// own animation and colliders decide how long it stays and what it hits.
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"

namespace game {

class EnergyBurstEffect : public engine::Component {
public:
    engine::SoundRef EnergyBurstSound;

    void start() override;
    void EnergyBurstElectricity();
};

}  // namespace game
