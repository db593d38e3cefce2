/*
 * Counts Timer down in update() and shows or hides TargetObject when it runs out, after which
 * isTrigger keeps update() idle. The button handlers act on the same target but do not touch the
 * countdown, so one still running can later undo what a button did.
 */
#include "game/stage/count_down_set_active.hpp"

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void CountDownSetActive::start() {
    // Both values are overwritten here, so what was set for them through the registered fields
    // does not last past the start.
    isTrigger = false;
    Timer = CountDownTime;
}

void CountDownSetActive::update() {
    if (isTrigger) return;
    Timer -= world().time().deltaTime;
    // A CountDownTime of 0 or less fires on the first update.
    if (Timer > 0) return;
    engine::logDebug("時間到了");
    if (Type == 0) {
        StageFurniture::setShown(*this, TargetObject, false, "TargetObject", "update");
        engine::logDebug("關掉");
    }
    if (Type == 1) {
        StageFurniture::setShown(*this, TargetObject, true, "TargetObject", "update");
        engine::logDebug("打開");
    }
    // Set for other values of Type too: they change nothing but still use up the countdown.
    // Clearing the flag from outside would begin a full new count, as Timer is refilled below.
    isTrigger = true;
    Timer = CountDownTime;
}

void CountDownSetActive::ClickSetActiveTrue() {
    StageFurniture::setShown(*this, TargetObject, true, "TargetObject", "ClickSetActiveTrue");
}

void CountDownSetActive::ClickSetActiveFalse() {
    StageFurniture::setShown(*this, TargetObject, false, "TargetObject", "ClickSetActiveFalse");
}

static const auto reg = engine::registerComponent<CountDownSetActive>("CountDownSetActive")
                            .field<&CountDownSetActive::TargetObject>("TargetObject")
                            .field<&CountDownSetActive::CountDownTime>("CountDownTime")
                            .field<&CountDownSetActive::Timer>("Timer")
                            .field<&CountDownSetActive::Type>("Type")
                            .field<&CountDownSetActive::isTrigger>("isTrigger")
                            .op<&CountDownSetActive::ClickSetActiveTrue>("ClickSetActiveTrue")
                            .op<&CountDownSetActive::ClickSetActiveFalse>("ClickSetActiveFalse");

}  // namespace game
