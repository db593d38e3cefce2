/*
 * Shows object A by a timer in update() or by the player's entry, and moves it to B on entry. Both
 * routes work through ActiveObject, which start() points at A, and both act only while it is
 * hidden.
 */
#include "game/stage/trigger_set_position_ato_b.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void TriggerSetPositionAtoB::start() {
    ActiveObject = ObjectA;
    // With ActiveTime at 0 the countdown is already over at the first update.
    Timer = ActiveTime;
}

void TriggerSetPositionAtoB::update() {
    if (isActive) return;
    if (CountDownToActive) Timer -= world().time().deltaTime;
    // If the object is already shown when time runs out, isActive stays false and this test goes
    // on each frame, so hiding the object later makes it reappear.
    if (Timer <= 0 && StageFurniture::isHidden(ActiveObject) && CountDownToActive) {
        StageFurniture::setShown(*this, ActiveObject, true, "ActiveObject", "update");
        isActive = true;
        Timer = 0;
    }
}

void TriggerSetPositionAtoB::onTriggerEnter(engine::Collider2D& other) {
    const bool player = StageFurniture::isPlayer(other);
    // This route leaves isActive alone, so a running countdown carries on.
    if (player && StageFurniture::isHidden(ActiveObject) && TriggerToActive) {
        StageFurniture::setShown(*this, ActiveObject, true, "ActiveObject", "onTriggerEnter");
    }
    // Comes before the player test so that any collider can set off the removal.
    if (!StageFurniture::exists(ActiveObject)) return StageFurniture::removeSelf(*this);
    if (!player) return;
    engine::GameObject* a = ObjectA.get();
    engine::GameObject* b = ObjectB.get();
    if (!a || !b) {
        return StageFurniture::fault(*this, "onTriggerEnter", a ? "the reference \"ObjectB\" is missing"
                                                                : "the reference \"ObjectA\" is missing");
    }
    // Copies the position once per entry; A does not follow B afterwards.
    a->transform().setPosition(b->transform().position());
}

static const auto reg = engine::registerComponent<TriggerSetPositionAtoB>("TriggerSetPositionAtoB")
                            .field<&TriggerSetPositionAtoB::ObjectA>("ObjectA")
                            .field<&TriggerSetPositionAtoB::ObjectB>("ObjectB")
                            .field<&TriggerSetPositionAtoB::CountDownToActive>("CountDownToActive")
                            .field<&TriggerSetPositionAtoB::TriggerToActive>("TriggerToActive")
                            .field<&TriggerSetPositionAtoB::ActiveTime>("ActiveTime")
                            .field<&TriggerSetPositionAtoB::Timer>("Timer")
                            .field<&TriggerSetPositionAtoB::isActive>("isActive")
                            .field<&TriggerSetPositionAtoB::ActiveObject>("ActiveObject");

}  // namespace game
