#pragma once
// Base of every component, engine and game alike.
//
// Frame contract (see World::runFrame for the whole order):
//  - awake: once, when the component is created in an active object, or when its object first
//    becomes active. For a loaded scene every awake runs before any onEnable or start.
//  - onEnable / onDisable: each time the component becomes active-and-enabled or stops being so.
//  - start: once, at the start of the first frame in which the component is active and enabled,
//    after every object of a loaded scene exists.
//  - update: once a frame, in scene order; world().time().deltaTime is the scaled frame time.
//  - fixedUpdate: once per physics step of 0.02 s of scaled time.
//  - trigger/collision hooks: after each physics step, with the other side's collider.
//  - onGui: after rendering, for immediate-mode labels.
//  - onDestroy: when the removal takes effect, at the end of the frame.
// Removing an object (World::destroy) takes effect at the end of the current frame; until then
// it keeps running and handles to it stay valid.
#include <string>

#include "engine/core/handle.hpp"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
struct ComponentType;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void onTriggerEnter(Collider2D& other) {}
    virtual void onTriggerStay(Collider2D& other) {}
    virtual void onTriggerExit(Collider2D& other) {}
    virtual void onCollisionEnter(Collider2D& other) {}
    virtual void onCollisionExit(Collider2D& other) {}
    virtual void onGui() {}
    virtual void onDestroy() {}
    // One short text for the headless run's summary line ("" = nothing to report).
    virtual std::string describeState() const { return {}; }

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    // The world the object lives in. Only prototypes (template contents) have none, and their
    // components never run, so hooks may rely on it.
    World& world() const;
    bool hasWorld() const;
    const ComponentType& type() const { return *type_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool hasStarted() const { return started_; }
    HandleTable::Id handle() const { return handle_; }

    template <class T>
    T* getComponent() const;

    // Calls the registered operation `op` of this component after `delay` seconds of scaled time.
    void invoke(const std::string& op, float delay);
    void cancelInvoke(const std::string& op);
    void cancelInvoke();
    bool isInvoking(const std::string& op) const;

private:
    friend class GameObject;
    friend class World;
    friend struct ComponentType;
    GameObject* owner_ = nullptr;
    const ComponentType* type_ = nullptr;
    HandleTable::Id handle_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;  // onEnable delivered and no onDisable since
    bool destroyed_ = false;
    bool resting_ = false;  // its object rests (GameObject::resting); kept here for the frame loops
};

}  // namespace engine

#include "engine/core/game_object.hpp"

namespace engine {
template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}
}  // namespace engine
