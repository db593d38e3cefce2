/*
 * Keeps an object's components, handle and inherited flags in step with the hierarchy. Each object
 * stores its own active flag and a cached one that also needs its ancestors active; changes flow
 * down through applyActivation, which tells the world about each affected component on the way. An
 * object without a world takes the same flag changes but runs no hooks.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/world.hpp"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {
    handle_ = HandleTable::objects().acquire(this);
}

GameObject::~GameObject() {
    // Components first: their destructors may still look at the object.
    components_.clear();
    // Released last, so the object's handle still resolves while its components are destroyed.
    HandleTable::objects().release(handle_);
}

Component* GameObject::addComponent(const ComponentType& type) {
    Component* c = type.create();
    // Attach first: the world must receive a component that already has its owner, type and
    // handle.
    attachComponent(c, type);
    if (world_) {
        world_->registerComponent(*c);
        if (activeInHierarchy_) world_->activate(*c);
    }
    return c;
}

void GameObject::attachComponent(Component* c, const ComponentType& type) {
    c->owner_ = this;
    c->type_ = &type;
    c->handle_ = HandleTable::components().acquire(c);
    c->resting_ = resting_;
    components_.emplace_back(c);
}

Component* GameObject::getComponentByTypeName(const std::string& typeName) const {
    for (const auto& c : components_) {
        if (c->type().name == typeName) return c.get();
    }
    return nullptr;
}

void GameObject::setResting(bool resting) {
    resting_ = resting;
    for (auto& c : components_) c->resting_ = resting;
    for (GameObject* child : transform_.children()) child->setResting(resting);
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    GameObject* p = parent();
    // A child switched on under an inactive parent keeps activeSelf_ true but stays inactive until
    // the parent comes on.
    applyActivation(activeSelf_ && (p == nullptr || p->activeInHierarchy_));
}

void GameObject::applyActivation(bool nowActive) {
    if (nowActive != activeInHierarchy_) {
        activeInHierarchy_ = nowActive;
        if (world_ && !destroyed_) {
            // Index loop: a hook may add components to this object.
            for (std::size_t i = 0; i < components_.size(); ++i) {
                Component& c = *components_[i];
                if (nowActive) {
                    // Read the flag again each time: an earlier hook may have switched this object
                    // off, and the remaining components must then not be activated.
                    if (activeInHierarchy_) world_->activate(c);
                } else {
                    world_->deactivate(c);
                }
            }
        }
    }
    // Copy: a hook may re-parent children.
    std::vector<GameObject*> kids = transform_.children();
    for (GameObject* child : kids) {
        // A hook may have moved the child away; its flag then depends on another parent.
        if (child->parent() == this) child->applyActivation(activeInHierarchy_ && child->activeSelf_);
    }
}

std::string GameObject::path() const {
    std::string p = name_;
    for (const GameObject* o = parent(); o; o = o->parent()) p = o->name_ + "/" + p;
    return p;
}

}  // namespace engine
