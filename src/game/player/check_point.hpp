#pragma once
// A checkpoint: the first touch by the player moves "RespawnPoint" here, offers the continue
// button in the fail window from then on, grows the flag and removes the checkpoint.
#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class CheckPoint : public engine::Component {
public:
    engine::ObjectRef RespawnPoint;
    engine::ComponentRef<engine::Animator> ObjectAnimator;
    engine::TemplateRef Effect;

    void start() override;
    void onTriggerEnter(engine::Collider2D& other) override;

private:
    engine::ObjectRef Player_root;
};

}  // namespace game
