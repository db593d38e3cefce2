/*
 * Shows a short notice and removes it when its time runs out. Callers use the static show, which
 * allows one live notice at a time.
 */
#include "game/menus/stage_missing_message.hpp"

#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"

namespace game {

void StageMissingMessage::start() { left_ = showSeconds; }

void StageMissingMessage::update() {
    left_ -= world().time().unscaledDeltaTime;
    // Written as a negated test so that a NaN time also removes the message.
    if (!(left_ > 0)) world().destroy(&gameObject());
}

void StageMissingMessage::show(engine::World& world) {
    // A message already marked as destroyed is about to vanish, so a new one is made.
    if (auto* shown = world.findComponent<StageMissingMessage>(); shown && !shown->gameObject().isDestroyed()) {
        shown->restart();
        return;
    }
    engine::logInfo("This stage is still being built / 此關卡尚在建造中");
    world.instantiate(engine::TemplateRef(kTemplate));
}

namespace {
const auto reg = engine::registerComponent<StageMissingMessage>("StageMissingMessage")
                     .field<&StageMissingMessage::showSeconds>("showSeconds");
}

}  // namespace game
