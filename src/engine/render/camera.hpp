#pragma once
// The perspective camera of the stage, on the object named "Main Camera". It sits at depth -10
// looking along +z; its x and y come from its transform. A vertical field of view f shows a world
// height of 20 x tan(f / 2) at depth 0 (62 degrees: about 12 units); the screen's aspect is kept.
// A point at depth z > -10 is drawn at scale 10 / (10 + z) about the camera's centre, so
// background layers at larger depth move slower: parallax.
#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

namespace engine {

class Camera : public Component {
public:
    float fieldOfView = 62;  // vertical, degrees
    Color backgroundColor{0.55f, 0.80f, 0.95f, 1};

    void onEnable() override;
    void onDisable() override;
    // The main camera tells the physics what it shows, so bodies far from it can rest.
    void start() override;
    void update() override;
    ~Camera() override;

private:
    friend class RenderRegistry;
    int registryIndex_ = -1;
};

// Everything needed to turn world points into screen pixels for one frame.
struct CameraView {
    static constexpr float kCameraDepth = -10;
    static constexpr float kNearestDepth = -9.9f;  // anything closer to the camera is not drawn

    Vec2 center{0, 0};
    float fieldOfView = 62;
    Vec2 screen{1280, 720};  // pixels

    // World height seen at depth 0. Field of view is bounded to 1..179 degrees.
    float viewHeight() const;
    // Pixels per world unit at depth 0.
    float pixelsPerUnit() const;
    // 10 / (10 + z); 0 for points at or behind the nearest depth.
    static float depthScale(float z);
    // Screen pixel (y down) of a world point; also gives the depth scale.
    Vec2 worldToScreen(Vec3 p) const;
    // World point at depth z under a screen pixel.
    Vec3 screenToWorld(Vec2 pixel, float z = 0) const;

    static CameraView of(const Camera* camera, Vec2 screenSize);
};

}  // namespace engine
