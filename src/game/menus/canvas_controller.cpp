/*
 * Compares the shape of the screen with that of the CanvasScaler on the same object and stores the
 * result as its match value; after either fault the scaler keeps the value it had.
 */
#include "game/menus/canvas_controller.hpp"

#include "engine/core/registry.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/canvas_scaler.hpp"
#include "game/menus/menu_fault.hpp"

namespace game {

void CanvasController::awake() {
    auto* scaler = getComponent<engine::CanvasScaler>();
    if (!scaler) return reportMenuFault(*this, "no CanvasScaler on the same object");
    const engine::Vec2 screen = engine::screenSize();
    const engine::Vec2 ref = scaler->referenceResolution;
    // The negated form also catches NaN. The products below compare correctly only for positive
    // sizes: a 2400x1080 screen against 1920x1080 gives 2592000 > 2073600, so match is 1.
    if (!(ref.x > 0 && ref.y > 0)) return reportMenuFault(*this, "the scaler's reference resolution is not positive");
    // w / W > h / H, multiplied out so no division is needed.
    scaler->matchWidthOrHeight = screen.x * ref.y > screen.y * ref.x ? 1.0f : 0.0f;
}

namespace {
const auto reg = engine::registerComponent<CanvasController>("CanvasController");
}

}  // namespace game
