#pragma once
// A trigger area of a stage that opens a story-dialog panel `TriggerTime` seconds of game time
// after the player walks in, and stops the game (time scale 0) as it opens it. It does nothing
// while story dialogs are switched off. With `AfterTriggerDestroy` it removes its own object
// once it has opened the panel; otherwise a later entry opens the panel again, but only while
// the panel is hidden when the player walks in.
#include <cstdint>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class TriggerDialog : public engine::Component {
public:
    engine::ObjectRef ActiveObject;  // the dialog panel
    float TriggerTime = 0;           // seconds between the entry and the opening
    bool AfterTriggerDestroy = false;
    std::int32_t ShowStoryDialog = 1;  // copy of the setting, taken when it first runs

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;

    // Starts the countdown without an entry (bound by a scene, for a dialog that opens by itself).
    void isTriggerTrue();

    bool isCounting() const { return isTrigger; }
    float timeLeft() const { return Timer; }

private:
    float Timer = 0;
    bool isTrigger = false;
};

}  // namespace game
