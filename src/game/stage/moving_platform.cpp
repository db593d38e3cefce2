#include "game/stage/moving_platform.hpp"

#include "engine/core/registry.hpp"
#include "engine/physics/collider2d.hpp"
#include "game/player/transform_state.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {
namespace {

// The player touches with more than one collider (flank and feet); the ride ends only when
// none of them touches any collider of the platform any more.
bool stillTouching(const engine::GameObject& platform, const engine::GameObject& rider) {
    for (const engine::Collider2D* mine : platform.getComponents<engine::Collider2D>()) {
        for (const engine::Collider2D* theirs : rider.getComponents<engine::Collider2D>()) {
            if (mine->isTouching(*theirs)) return true;
        }
    }
    return false;
}

}  // namespace

void MovingPlatform::onCollisionEnter(engine::Collider2D& other) {
    if (!StageFurniture::isPlayer(other)) return;
    other.gameObject().transform().setParent(&gameObject());
}

void MovingPlatform::onCollisionExit(engine::Collider2D& other) {
    if (!StageFurniture::isPlayer(other)) return;
    engine::GameObject& rider = other.gameObject();
    if (rider.parent() != &gameObject() || stillTouching(gameObject(), rider)) return;
    auto* state = rider.getComponent<TransformState>();
    if (!state) return StageFurniture::fault(*this, "onCollisionExit", "\"" + rider.path() + "\" has no TransformState");
    rider.transform().setParent(state->OriginalParent());
}

static const auto reg = engine::registerComponent<MovingPlatform>("MovingPlatform");

}  // namespace game
