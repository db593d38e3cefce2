/*
 * Adds itself to the render registry on enable and leaves on disable, and while it is the main
 * camera reports the visible area to physics. CameraView::of copies the camera's centre and field
 * of view along with the screen size, and the two point conversions work from that copy as
 * inverses at a given depth.
 */
#include "engine/render/camera.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/render_registry.hpp"

namespace engine {
namespace {
const auto reg = registerComponent<Camera>("Camera")
                     .field<&Camera::fieldOfView>("fieldOfView")
                     .field<&Camera::backgroundColor>("backgroundColor");
}  // namespace

void Camera::onEnable() { world().ensureSubsystem<RenderRegistry>().add(*this); }
void Camera::onDisable() {
    if (auto* r = world().subsystem<RenderRegistry>()) r->remove(*this);
}
void Camera::start() { update(); }

void Camera::update() {
    auto* physics = world().subsystem<PhysicsWorld>();
    auto* reg = world().subsystem<RenderRegistry>();
    if (!physics || !reg || reg->mainCamera() != this) return;
    const CameraView v = CameraView::of(this, screenSize());
    const float h = v.viewHeight();
    // At depth 0, 62 degrees on a 1280 x 720 screen gives h of about 12.0 and a width of about
    // 21.4.
    physics->setCameraArea(v.center, {h * v.screen.x / v.screen.y, h});
}

Camera::~Camera() {
    if (registryIndex_ >= 0 && hasWorld()) {
        if (auto* r = world().subsystem<RenderRegistry>()) r->remove(*this);
    }
}

float CameraView::viewHeight() const {
    float f = clampf(fieldOfView, 1.0f, 179.0f);
    // Twice the 10 units from camera to depth 0, times the tangent of half the angle; the clamp
    // keeps the tangent finite and above 0.
    return 20.0f * std::tan(f * 0.5f * kDegToRad);
}

float CameraView::pixelsPerUnit() const { return screen.y / viewHeight(); }

float CameraView::depthScale(float z) {
    // Negated so that a NaN depth also gives 0.
    if (!(z > kNearestDepth)) return 0;
    return 10.0f / (z - kCameraDepth);
}

Vec2 CameraView::worldToScreen(Vec3 p) const {
    float s = depthScale(p.z) * pixelsPerUnit();
    return {screen.x * 0.5f + (p.x - center.x) * s, screen.y * 0.5f - (p.y - center.y) * s};
}

Vec3 CameraView::screenToWorld(Vec2 pixel, float z) const {
    float s = depthScale(z) * pixelsPerUnit();
    // Scale 0 has no inverse, so the centre is returned instead of dividing by it.
    if (s <= 0) return {center.x, center.y, z};
    return {center.x + (pixel.x - screen.x * 0.5f) / s, center.y - (pixel.y - screen.y * 0.5f) / s, z};
}

CameraView CameraView::of(const Camera* camera, Vec2 screenSize) {
    CameraView v;
    v.screen = {screenSize.x > 1 ? screenSize.x : 1, screenSize.y > 1 ? screenSize.y : 1};
    if (camera) {
        Vec3 p = camera->transform().position();
        v.center = {p.x, p.y};
        v.fieldOfView = camera->fieldOfView;
    }
    if (!(v.fieldOfView == v.fieldOfView)) v.fieldOfView = 62;  // NaN from bad data
    return v;
}

}  // namespace engine
