/*
 * Enters a canvas in the world's UiSystem while it is enabled and takes it out again when it is
 * disabled.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/ui_system.hpp"

namespace engine {

static const auto reg = registerComponent<Canvas>("Canvas").field<&Canvas::sortingOrder>("sortingOrder");

void Canvas::awake() { UiSystem::ensure(world()); }
void Canvas::onEnable() { UiSystem::ensure(world()).addCanvas(*this); }
void Canvas::onDisable() {
    // Without a UiSystem there is no list to leave.
    if (auto* ui = world().subsystem<UiSystem>()) ui->removeCanvas(*this);
}

}  // namespace engine
