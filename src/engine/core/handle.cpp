/*
 * Hands out index and generation pairs in place of raw pointers, so a reference can outlive its
 * target and then read as null. Objects and components use separate tables, and an Id has meaning
 * only in the table that issued it.
 */
#include "engine/core/handle.hpp"

#include "engine/core/game_object.hpp"

namespace engine {

HandleTable::Id HandleTable::acquire(void* target) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(Slot{});
    }
    // The generation moves on both acquire and release: a new slot goes from 0 to 1, release makes
    // it 2 and reuse 3, so an old Id holding 1 no longer matches.
    Slot& s = slots_[index];
    s.target = target;
    // Generation 0 means "never valid", so skip it when the counter wraps.
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    return Id{index, s.generation};
}

void HandleTable::release(Id id) {
    if (id.generation == 0 || id.index >= slots_.size()) return;
    Slot& s = slots_[id.index];
    // A second release of the same Id stops here; otherwise the slot would enter the free list
    // twice and serve two targets.
    if (s.generation != id.generation) return;
    s.target = nullptr;
    s.generation = s.generation + 1 == 0 ? 1 : s.generation + 1;
    free_.push_back(id.index);
}

HandleTable& HandleTable::objects() {
    static HandleTable t;
    return t;
}

HandleTable& HandleTable::components() {
    static HandleTable t;
    return t;
}

ObjectRef::ObjectRef(GameObject* go) {
    if (go) id_ = go->handle();
}

GameObject* ObjectRef::get() const { return static_cast<GameObject*>(HandleTable::objects().lookup(id_)); }

ComponentRefBase::ComponentRefBase(Component* c) {
    if (c) id_ = c->handle();
}

Component* ComponentRefBase::getBase() const {
    return static_cast<Component*>(HandleTable::components().lookup(id_));
}

}  // namespace engine

