/*
 * Every update tests the eight references in turn and stops at the first that still resolves; when
 * none does, the component has its own object destroyed. No state is kept between frames, so the
 * answer is worked out afresh each time.
 */
#include "game/stage/destroy_self_when_no_child.hpp"

#include "engine/core/registry.hpp"
#include "game/stage/stage_furniture.hpp"

namespace game {

void DestroySelfWhenNoChild::update() {
    const engine::ObjectRef* refs[] = {&Children001, &Children002, &Children003, &Children004,
                                       &Children005, &Children006, &Children007, &Children008};
    for (const engine::ObjectRef* r : refs) {
        // Existence is what counts, not visibility: a child that was merely hidden still resolves
        // and keeps the group alive.
        if (StageFurniture::exists(*r)) return;
    }
    StageFurniture::removeSelf(*this);
}

static const auto reg = engine::registerComponent<DestroySelfWhenNoChild>("DestroySelfWhenNoChild")
                            .field<&DestroySelfWhenNoChild::Children001>("Children001")
                            .field<&DestroySelfWhenNoChild::Children002>("Children002")
                            .field<&DestroySelfWhenNoChild::Children003>("Children003")
                            .field<&DestroySelfWhenNoChild::Children004>("Children004")
                            .field<&DestroySelfWhenNoChild::Children005>("Children005")
                            .field<&DestroySelfWhenNoChild::Children006>("Children006")
                            .field<&DestroySelfWhenNoChild::Children007>("Children007")
                            .field<&DestroySelfWhenNoChild::Children008>("Children008");

}  // namespace game
