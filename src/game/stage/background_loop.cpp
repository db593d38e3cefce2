/*
 * Keeps a row of child pieces centred on the camera by shifting pieces whole row lengths in x.
 * Each update() finds the camera, takes the row's span from the number of children, and passes
 * every piece's drifted x through wrapped(). No offsets are stored between frames: the pieces' own
 * positions are the state.
 */
#include "game/stage/background_loop.hpp"

#include <cmath>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/scene_fault.hpp"

namespace game {

float BackgroundLoop::wrapped(float x, float center, float span) {
    // Written as !(span > 0) so that a NaN span is refused too; x then comes back unchanged.
    if (!(span > 0) || !std::isfinite(x) || !std::isfinite(center)) return x;
    const float start = center - span * 0.5f;
    // floor, not a loop: a camera that jumps far (a respawn) costs the same.
    return x - std::floor((x - start) / span) * span;
}

void BackgroundLoop::update() {
    if (!camera_) {
        camera_ = world().find("Main Camera");
        if (!camera_) return reportSceneFault(*this, "BackgroundLoop.update", "no active object named \"Main Camera\"");
    }
    const auto& pieces = transform().children();
    if (!(PieceWidth > 0) || pieces.empty()) return;
    // The child count sets the span, so adding or removing a piece changes the row's length
    // without another setting; three pieces of width 10 span 30.
    const float span = PieceWidth * static_cast<float>(pieces.size());
    const float drift = DriftSpeed * world().time().deltaTime;
    const float center = camera_->transform().position().x;
    for (engine::GameObject* piece : pieces) {
        engine::Vec3 p = piece->transform().position();
        // Drift is added before wrapping, so a piece pushed over the edge changes ends in the same
        // frame. y and z are kept.
        p.x = wrapped(p.x + drift, center, span);
        piece->transform().setPosition(p);
    }
}

static const auto reg = engine::registerComponent<BackgroundLoop>("BackgroundLoop")
                            .field<&BackgroundLoop::PieceWidth>("PieceWidth")
                            .field<&BackgroundLoop::DriftSpeed>("DriftSpeed");

}  // namespace game
