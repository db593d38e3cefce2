/*
 * Keeps references to animators and moves the active, enabled and non-resting ones forward each
 * frame; references whose animator is gone are skipped and swept out in batches.
 */
#include "engine/anim/animation_system.hpp"

#include <algorithm>

#include "engine/anim/animator.hpp"

namespace engine {

void AnimationSystem::add(Animator& animator) { animators_.emplace_back(&animator); }

void AnimationSystem::animate(World&, float dt) {
    if (!(dt > 0)) return;
    // Animators created by an event during this pass start moving next frame.
    const std::size_t n = animators_.size();
    std::size_t dead = 0;
    // Works by index because an event may add an animator and reallocate the vector.
    for (std::size_t i = 0; i < n; ++i) {
        Animator* a = animators_[i].get();
        if (!a) {
            ++dead;
            continue;
        }
        if (a->isActiveAndEnabled() && !a->gameObject().resting()) a->advance(dt);
    }
    // With 100 entries, 20 dead ones stay, while 30 are swept.
    if (dead > 16 && dead * 4 > animators_.size()) {
        animators_.erase(std::remove_if(animators_.begin(), animators_.end(),
                                        [](const ComponentRef<Animator>& r) { return !r; }),
                         animators_.end());
    }
}

std::size_t AnimationSystem::count() const {
    return static_cast<std::size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](const ComponentRef<Animator>& r) { return bool(r); }));
}

}  // namespace engine
