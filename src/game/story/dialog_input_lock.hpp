#pragma once
// On a story-dialog panel: while the panel is shown, every other widget of the scene (the
// in-stage buttons above all) refuses new presses, from touches, keys and input scripts alike,
// so nothing acts through the panel on a game that stands still. A button held as the panel
// opened stays held, and letting go of it still counts. Widgets shown while the panel is open
// are caught too.
#include "engine/ads/ad_input_lock.hpp"
#include "engine/core/component.hpp"

namespace game {

class DialogInputLock : public engine::Component {
public:
    void onEnable() override;
    void onDisable() override;
    void update() override;

    bool engaged() const { return lock_.engaged(); }

private:
    engine::AdInputLock lock_;  // the engine's lock for covering screens, exempting this panel
};

}  // namespace game
