/*
 * Copies the advert counter into the label once at start. A missing Text is reported, and without
 * a GameManager the label keeps the text it had.
 */
#include "game/stage/ad_counter_label.hpp"

#include <string>

#include "engine/core/registry.hpp"
#include "engine/ui/text.hpp"
#include "game/player/scene_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {

void AdCounterLabel::start() {
    auto* label = getComponent<engine::Text>();
    if (!label) return reportSceneFault(*this, "AdCounterLabel.start", "no Text on this object");
    if (GameManager* gm = findGameManager(*this)) label->text = std::to_string(gm->ADCounter);
}

static const auto reg = engine::registerComponent<AdCounterLabel>("AdCounterLabel");

}  // namespace game
