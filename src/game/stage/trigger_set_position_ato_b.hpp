#pragma once
// Brings object A into play and moves it to object B. A appears either `ActiveTime` seconds
// after this first runs (`CountDownToActive`, once) or when the player first walks into the
// area (`TriggerToActive`); every entry of the player moves A to B's world position. Once A no
// longer exists, the next thing to walk in removes this trigger.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class TriggerSetPositionAtoB : public engine::Component {
public:
    engine::ObjectRef ObjectA;
    engine::ObjectRef ObjectB;
    bool CountDownToActive = false;
    bool TriggerToActive = false;
    float ActiveTime = 0;  // seconds
    float Timer = 0;
    bool isActive = false;
    engine::ObjectRef ActiveObject;  // ObjectA, set when it first runs

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;
};

}  // namespace game
