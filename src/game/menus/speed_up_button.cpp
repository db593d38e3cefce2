#include "game/menus/speed_up_button.hpp"

#include <cmath>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"

namespace game {

void SpeedUpButton::SpeedUp() {
    // A scale the frame loop cannot use (not a number, endless) would stop or run away with time.
    if (!std::isfinite(SpeedUpX)) return reportMenuFault(*this, "SpeedUpX is not a finite number");
    world().setTimeScale(SpeedUpX);
}

void SpeedUpButton::Speed1() { world().setTimeScale(1); }

namespace {
const auto reg = engine::registerComponent<SpeedUpButton>("SpeedUpButton")
                     .field<&SpeedUpButton::SpeedUpX>("SpeedUpX")
                     .op<&SpeedUpButton::SpeedUp>("SpeedUp")
                     .op<&SpeedUpButton::Speed1>("Speed1");
}

}  // namespace game
