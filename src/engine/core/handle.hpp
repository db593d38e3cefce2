#pragma once
// Generation-checked handles for objects and components. A handle to a removed target reads
// as empty; it never dangles. Slots are reused, so the generation tells old from new.
#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class Component;

class HandleTable {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  // 0 = never valid
        bool operator==(const Id& o) const { return index == o.index && generation == o.generation; }
        bool operator!=(const Id& o) const { return !(*this == o); }
    };

    Id acquire(void* target);
    void release(Id id);
    void* lookup(Id id) const {
        if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.target : nullptr;
    }
    std::size_t liveCount() const { return slots_.size() - free_.size(); }

    static HandleTable& objects();
    static HandleTable& components();

private:
    struct Slot {
        void* target = nullptr;
        std::uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

// Reference to a game object.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* go);  // NOLINT: implicit from a live object is the common case
    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return id_ == o.id_; }
    bool operator!=(const ObjectRef& o) const { return !(id_ == o.id_); }
    HandleTable::Id id() const { return id_; }
    // Set when the designer named a target; lets "a missing reference" be told from "none given".
    bool assigned() const { return id_.generation != 0; }

private:
    HandleTable::Id id_;
};

// Reference to a component of a given type.
class ComponentRefBase {
public:
    ComponentRefBase() = default;
    explicit ComponentRefBase(Component* c);
    Component* getBase() const;
    HandleTable::Id id() const { return id_; }
    bool assigned() const { return id_.generation != 0; }

protected:
    HandleTable::Id id_;
};

template <class T>
class ComponentRef : public ComponentRefBase {
public:
    using Target = T;
    ComponentRef() = default;
    ComponentRef(T* c) { set(c); }  // NOLINT: implicit from a live component
    T* get() const { return static_cast<T*>(getBase()); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return getBase() != nullptr; }
    bool operator==(const ComponentRef& o) const { return id_ == o.id_; }
    // T is complete wherever this is instantiated, so the up-cast needs no include here.
    void set(T* c) { *static_cast<ComponentRefBase*>(this) = ComponentRefBase(static_cast<Component*>(c)); }
};

}  // namespace engine
