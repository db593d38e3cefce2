/*
 * Counts frames and turns them into a rate once per interval, then draws the stored text in each
 * GUI pass.
 */
#include "game/menus/show_fps.hpp"

#include "engine/core/format.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/gui.hpp"

namespace game {

void ShowFPS::start() {
    lastInterval = world().time().realtimeSinceStartup;
    frames = 0;
}

void ShowFPS::update() {
    // Stops at the maximum, since signed overflow is undefined.
    if (frames < INT32_MAX) ++frames;
    const double t = world().time().realtimeSinceStartup;
    // The elapsed test also keeps a zero or negative interval from dividing by zero.
    if (lastInterval + updateInterval < t && t > lastInterval) {
        // For example, 30 frames in 0.51 s give 58.82. Count and start time are reset together, so
        // each reading covers only its own span.
        fps = static_cast<float>(frames / (t - lastInterval));
        frames = 0;
        lastInterval = t;
        label_ = " " + engine::formatFixed2(fps);
    }
}

void ShowFPS::onGui() {
    engine::TextStyle style;
    style.sizePx = 22;
    style.color = {1, 1, 1, 0.9f};
    style.outline = {0, 0, 0, 0.8f};
    engine::gui::label(engine::RectF{8, 6, 160, 30}, label_, style);
}

namespace {
const auto reg = engine::registerComponent<ShowFPS>("ShowFPS").field<&ShowFPS::updateInterval>("updateInterval");
}

}  // namespace game
