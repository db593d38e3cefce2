#pragma once
// The running game: every live object, the active scene, time, the random source, calls
// scheduled by name, and the engine systems (physics, animation, audio, rendering, input)
// plugged in as subsystems. One frame runs in this order:
//  1. subsystems' frameBegin: platform events, pointers, keys, UI handlers
//  2. subsystems' deliverQueued: advertising events
//  3. start of components that have not started
//  4. fixed steps of 0.02 s of scaled time (at most kMaxFixedSteps a frame): fixedUpdate of
//     every component, then subsystems' fixedStep (physics and its events)
//  5. update of every active component, in scene order
//  6. calls scheduled by name that are due
//  7. subsystems' animate (animators) with the scaled frame time
//  8. removals take effect; a scene load asked for during the frame happens
//  9. onGui of every component, then subsystems' render
// A frozen world (a full-screen advert covers the game) runs only steps 1, 2 and the subsystems'
// render, and its scaled time stands still.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/asset_ref.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scheduler.hpp"

namespace engine {

class World;
class TemplateCache;
struct BuiltHierarchy;

struct Time {
    float deltaTime = 0;          // scaled frame time, seconds
    float unscaledDeltaTime = 0;  // real frame time, seconds
    float timeScale = 1;          // 0 pauses physics, scheduled calls and animators
    double time = 0;              // scaled seconds since start-up
    double unscaledTime = 0;      // unscaled seconds since start-up
    double realtimeSinceStartup = 0;
    float fixedDeltaTime = 0.02f;
    // Scaled time gathered towards the next physics step, as a share of a step (0 to 1): how far
    // drawing is between the last step and the next.
    float fixedStepFraction = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
};

class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void frameBegin(World&) {}
    virtual void deliverQueued(World&) {}
    virtual void fixedStep(World&, float dt) {}
    virtual void animate(World&, float dt) {}
    virtual void render(World&) {}
    // Before an object's components get onDestroy and its handles die.
    virtual void objectDestroyed(World&, GameObject&) {}
    // The old scene's objects are gone and the next scene's have not woken yet: state that
    // belongs to a scene starts afresh here, as it would in a run that starts in the next one.
    virtual void sceneUnloaded(World&) {}
    virtual void sceneLoaded(World&) {}
};

class World {
public:
    static constexpr int kMaxFixedSteps = 4;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The most recently created world that is still alive (the game runs one at a time).
    static World* current();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
    // Seeded once by the run; each scene load restarts its sequence from that seed.
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }
    // Decided at the start of each frame, so a change takes effect from the next frame on.
    void setFrozen(bool frozen) { frozen_ = frozen; }
    bool frozen() const { return frozen_; }

    // --- objects
    GameObject* createObject(const std::string& name, GameObject* parent = nullptr);
    // From a template; returns null (and logs) if the template cannot be built.
    GameObject* instantiate(const TemplateRef& tmpl, Vec3 position, Quat rotation = {}, GameObject* parent = nullptr);
    GameObject* instantiate(const TemplateRef& tmpl);
    // A copy of a live object or a prototype and its children; references inside the copy point at the copies.
    GameObject* instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    GameObject* instantiate(const GameObject& original, GameObject* parent = nullptr);
    // Removal at the end of the frame.
    void destroy(GameObject* go);
    void destroy(Component* c);
    void dontDestroyOnLoad(GameObject* go);

    // First active object with that name, in creation order.
    GameObject* find(const std::string& name) const;
    // Like find, but inactive objects too.
    GameObject* findIncludingInactive(const std::string& name) const;
    std::vector<GameObject*> findWithTag(const std::string& tag) const;
    template <class T>
    T* findComponent() const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::size_t objectCount() const { return objects_.size(); }

    // Adopts a hierarchy built outside the world (by the scene loader), then runs its awake/onEnable.
    void adopt(std::vector<std::unique_ptr<GameObject>> detached, const std::vector<GameObject*>& roots);

    // --- scenes
    // Loads at the end of the current frame. An unreadable scene is a fatal load error.
    void loadScene(const std::string& name);
    // Loads now (start-up, tests). Returns false and reports through onFatal on errors.
    bool loadSceneNow(const std::string& name);
    // Loads a scene from JSON text now, as if it were a file named `label` (tests, tools).
    bool loadSceneText(const std::string& label, const std::string& jsonText);
    static bool sceneExists(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    void setActiveSceneName(std::string n) { activeScene_ = std::move(n); }
    // Called with the message when a scene or template cannot be loaded at run time; the
    // default logs and exits with status 2. Tests replace it.
    std::function<void(const std::string&)> onFatal;

    TemplateCache& templates() { return *templates_; }

    // --- operations by name
    // Calls `op` on every component of `go` that registers it ("Type.op" names one type).
    // Returns how many were called.
    int callOperation(GameObject& go, const std::string& op);
    bool callOperation(Component& c, const std::string& op);

    // --- frame
    void runFrame(float unscaledDt);
    // Runs start for components waiting for it (step 3; also used by tests and the loader).
    void runPendingStarts();
    void processDestroys();

    // --- subsystems
    template <class T>
    T* subsystem() const {
        auto it = subsystemIndex_.find(std::type_index(typeid(T)));
        return it == subsystemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& addSubsystem(std::unique_ptr<T> s) {
        T& ref = *s;
        subsystemIndex_[std::type_index(typeid(T))] = s.get();
        subsystems_.push_back(std::move(s));
        return ref;
    }
    template <class T>
    T& ensureSubsystem() {
        if (T* s = subsystem<T>()) return *s;
        return addSubsystem(std::make_unique<T>());
    }

    // Called from GameObject and Component when things become active or inactive.
    void activate(Component& c);
    void deactivate(Component& c);
    void registerComponent(Component& c);

    // Describes state for the headless summary: each component's describeState, joined.
    std::string describeState() const;

private:
    void fixedPhase();
    void gameSteps();  // 3 to 8 and onGui
    void destroyNow(GameObject& go);
    void compactComponents();
    bool replaceScene(const std::string& name, BuiltHierarchy built);
    void collectSubtree(GameObject& go, std::vector<GameObject*>& out) const;

    Time time_;
    Random random_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // update order; null where removed
    std::vector<Component*> updaters_;       // those of components_ whose type has update
    std::vector<Component*> fixedUpdaters_;  // ... and fixedUpdate
    std::vector<Component*> guiUsers_;       // ... and onGui
    std::vector<Component*> startQueue_;
    std::vector<ObjectRef> pendingDestroy_;
    std::vector<ComponentRefBase> pendingComponentDestroy_;
    bool componentsDirty_ = false;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    std::string activeScene_;
    double fixedAccumulator_ = 0;
    bool frozen_ = false;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unordered_map<std::type_index, Subsystem*> subsystemIndex_;
    std::unique_ptr<TemplateCache> templates_;
    World* previous_ = nullptr;
};

template <class T>
T* World::findComponent() const {
    for (const auto& o : objects_) {
        if (!o->activeInHierarchy() || o->isDestroyed()) continue;
        if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
