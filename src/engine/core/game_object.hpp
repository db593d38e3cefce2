#pragma once
// A named object in a scene: tag, layer, active flag, transform and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Component;
class World;
struct ComponentType;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // A resting object (with its children) is left out of the frame steps: no update, no
    // fixedUpdate, no animation. The physics rests what lies far from the camera; events
    // (triggers, collisions, calls by name) still reach it.
    bool resting() const { return resting_; }
    void setResting(bool resting);
    // Shows or hides the object and its children; hooks run at once.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const { return transform_.parent(); }

    World* world() const { return world_; }
    HandleTable::Id handle() const { return handle_; }
    // Marked for removal at the end of the frame.
    bool isDestroyed() const { return destroyed_; }
    bool isPrototype() const { return world_ == nullptr; }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    Component* addComponent(const ComponentType& type);
    template <class T>
    T* addComponent();
    template <class T>
    T* getComponent() const;
    template <class T>
    std::vector<T*> getComponents() const;
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* getComponentInParent() const;
    Component* getComponentByTypeName(const std::string& typeName) const;

    // Scene path of names from the root, for messages ("Stage/Enemy01/Sprite").
    std::string path() const;

    // Recomputes the cached hierarchy flag after a change of parent or of an ancestor's flag.
    void refreshActiveInHierarchy();

private:
    friend class World;
    friend class Transform;
    void attachComponent(Component* c, const ComponentType& type);
    void applyActivation(bool nowActive);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool resting_ = false;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    World* world_ = nullptr;
    HandleTable::Id handle_;
};

}  // namespace engine

#include "engine/core/component.hpp"
#include "engine/core/registry.hpp"

namespace engine {

template <class T>
T* GameObject::addComponent() {
    return static_cast<T*>(addComponent(ComponentType::of<T>()));
}

template <class T>
T* GameObject::getComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* c : transform_.children()) {
        if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent()) {
        if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
