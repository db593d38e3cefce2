/*
 * Each update reads both turning points and moves the platform one step per enabled axis. The axes
 * share the shuttle() helper but have their own speed and direction flag, so they turn
 * independently of each other. The flags are registered fields, so the starting direction can come
 * from the scene data.
 */
#include "game/stage/fly_platform_moving_controller.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {
namespace {

// One axis of the shuttle: forward towards `end` while `forward` is set, back towards `start`
// while it is clear, turning at or past either point. Both tests read the position afresh.
void shuttle(engine::Transform& t, float engine::Vec3::*axis, float start, float end, float speed, float dt, bool& forward) {
    auto at = [&] { return t.position().*axis; };
    engine::Vec3 step{};
    step.*axis = speed * dt;
    // The order of the four tests matters. With start 0, end 10 and a step of 1, a platform at 9.5
    // going forward moves to 10.5, turns, and steps back to 9.5 in the same call. Going back from
    // 0.5 it reaches -0.5 and turns, but the forward move waits for the next call.
    if (at() < end && forward) t.translate(step);
    if (at() >= end) forward = false;
    if (at() > start && !forward) t.translate(-step);
    if (at() <= start) forward = true;
}

}  // namespace

void FlyPlatformMovingController::update() {
    const bool horizontal = MovingType == 0 || MovingType == 1;
    const bool vertical = MovingType == 0 || MovingType == 2;
    // Comes before the references are read, so a platform that stands still needs no turning
    // points.
    if (!horizontal && !vertical) return;
    engine::GameObject* start = StartPoint.get();
    engine::GameObject* end = EndPoint.get();
    if (!start || !end) {
        // One fault per call: when both points are missing, StartPoint is the one named.
        return StageFurniture::fault(*this, "update", start ? "the reference \"EndPoint\" is missing"
                                                            : "the reference \"StartPoint\" is missing");
    }
    const engine::Vec3 a = start->transform().position();
    const engine::Vec3 b = end->transform().position();
    const float dt = world().time().deltaTime;
    if (horizontal) shuttle(transform(), &engine::Vec3::x, a.x, b.x, HorizontalSpeed, dt, MovingRight);
    if (vertical) shuttle(transform(), &engine::Vec3::y, a.y, b.y, VerticalSpeed, dt, MovingUp);
}

static const auto reg = engine::registerComponent<FlyPlatformMovingController>("FlyPlatformMovingController")
                            .field<&FlyPlatformMovingController::MovingType>("MovingType")
                            .field<&FlyPlatformMovingController::HorizontalSpeed>("HorizontalSpeed")
                            .field<&FlyPlatformMovingController::VerticalSpeed>("VerticalSpeed")
                            .field<&FlyPlatformMovingController::StartPoint>("StartPoint")
                            .field<&FlyPlatformMovingController::EndPoint>("EndPoint")
                            .field<&FlyPlatformMovingController::MovingRight>("MovingRight")
                            .field<&FlyPlatformMovingController::MovingUp>("MovingUp");

}  // namespace game
