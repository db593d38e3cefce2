/*
 * Works out how many screen pixels one canvas unit covers by blending the width and height ratios
 * as base-2 logarithms.
 */
#include "engine/ui/canvas_scaler.hpp"

#include <cmath>

#include "engine/core/registry.hpp"

namespace engine {

static const auto reg = registerComponent<CanvasScaler>("CanvasScaler")
                            .field<&CanvasScaler::referenceResolution>("referenceResolution")
                            .field<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight");

float canvasScaleFactor(Vec2 screen, Vec2 reference, float match) {
    // Written as !(x > 0) so that NaN is turned away along with zero and negative sizes.
    if (!(screen.x > 0) || !(screen.y > 0) || !(reference.x > 0) || !(reference.y > 0)) return 1;
    float m = clampf(std::isfinite(match) ? match : 0, 0, 1);
    float logW = std::log2(screen.x / reference.x);
    float logH = std::log2(screen.y / reference.y);
    // A 3840x1080 screen against 1920x1080 at match 0.5 gives logarithms 1 and 0, blend 0.5 and
    // factor about 1.41.
    float f = std::exp2(lerpf(logW, logH, m));
    return std::isfinite(f) && f > 0 ? f : 1;
}

float CanvasScaler::scaleFactor(Vec2 screen) const {
    return canvasScaleFactor(screen, referenceResolution, matchWidthOrHeight);
}

}  // namespace engine
