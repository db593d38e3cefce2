#pragma once
// A trigger area placed as a guard's field of view: tells the guarding Enemy001 when the player
// walks in or out. The guard measures its own distance again in its next frame step and chases
// by that, so the area's word lasts until then.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class SecurityGuardVisibleRange : public engine::Component {
public:
    engine::ObjectRef SecurityGuardObject;  // carries the guarding Enemy001

    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerExit(engine::Collider2D& other) override;

private:
    void tellGuard(bool seen, const char* step);
};

}  // namespace game
