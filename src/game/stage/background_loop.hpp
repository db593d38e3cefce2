#pragma once
// A row of identical background pieces (the children of this object, PieceWidth apart in
// world x) kept around the stage camera, so a parallax layer never runs out however long the
// stage: a piece that falls more than half the row's span behind the camera moves to the
// front. DriftSpeed moves the row sideways on its own (clouds), in world units per second of
// scaled time. Depth and the camera's perspective give the parallax; this only wraps.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class BackgroundLoop : public engine::Component {
public:
    float PieceWidth = 0;  // world units; 0 or less leaves the pieces where they are
    float DriftSpeed = 0;

    void update() override;

    // Where a piece at `x` belongs in a row spanning `span` centred on `center`.
    static float wrapped(float x, float center, float span);

private:
    engine::ObjectRef camera_;
};

}  // namespace game
