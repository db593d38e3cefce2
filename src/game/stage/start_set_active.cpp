/*
 * Switches one referenced object on from start(), handing StageFurniture::setShown the field and
 * method names as text along with the reference.
 */
#include "game/stage/start_set_active.hpp"

#include "engine/core/registry.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void StartSetActive::start() { StageFurniture::setShown(*this, ActiveObject, true, "ActiveObject", "start"); }

static const auto reg = engine::registerComponent<StartSetActive>("StartSetActive")
                            .field<&StartSetActive::ActiveObject>("ActiveObject");

}  // namespace game
