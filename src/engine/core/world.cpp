/*
 * Owns the objects, subsystems and templates of a running game and drives them frame by frame. New
 * objects enter through adopt, which registers their components and runs awake and onEnable; start
 * waits in a queue for a later frame step. Destroy requests and scene changes are also queued and
 * carried out near the end of the game steps, so hooks earlier in the frame keep working with
 * valid pointers. The component lists hold raw pointers, so they must be purged before the
 * components they name are deleted.
 */
#include "engine/core/world.hpp"

#include <algorithm>
#include <cstdlib>

#include "engine/core/clone.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene_loader.hpp"
#include "engine/core/assets.hpp"

namespace engine {
namespace {
World*& currentWorld() {
    static World* w = nullptr;
    return w;
}
}  // namespace

World::World() : templates_(std::make_unique<TemplateCache>()) {
    // Worlds may nest: the newest is current, and its destructor hands the role back to the one
    // before.
    previous_ = currentWorld();
    currentWorld() = this;
    // The default handler ends the process, so callers see a failed load only if onFatal has been
    // replaced or emptied.
    onFatal = [](const std::string& msg) {
        logError(msg);
        std::exit(2);
    };
}

World::~World() {
    // Objects go before subsystems: a component's destructor may still reach its subsystem.
    for (auto& o : objects_) {
        // Flags everything before anything is freed, so a destructor that looks at another object
        // sees it as destroyed. The onDisable and onDestroy hooks are not called on this path.
        for (const auto& c : o->components()) c->destroyed_ = true;
        o->destroyed_ = true;
    }
    objects_.clear();
    templates_.reset();
    subsystemIndex_.clear();
    subsystems_.clear();
    if (currentWorld() == this) currentWorld() = previous_;
}

World* World::current() { return currentWorld(); }

// ---------------------------------------------------------------- objects

GameObject* World::createObject(const std::string& name, GameObject* parent) {
    std::vector<std::unique_ptr<GameObject>> made;
    made.push_back(std::make_unique<GameObject>(name));
    GameObject* go = made.back().get();
    // The new object's local values are untouched, so it sits at the parent's origin with the
    // parent's rotation and scale.
    if (parent) go->transform().setParent(parent, false);
    adopt(std::move(made), {go});
    return go;
}

GameObject* World::instantiate(const TemplateRef& tmpl) {
    std::string why;
    const GameObject* proto = templates_->get(tmpl.name, why);
    if (!proto) {
        logFaultOnce("instantiate: " + why);
        return nullptr;
    }
    // With no parent given, the prototype's local pose becomes the world pose of the copy.
    return instantiate(*proto, proto->transform().localPosition(), proto->transform().localRotation());
}

GameObject* World::instantiate(const TemplateRef& tmpl, Vec3 position, Quat rotation, GameObject* parent) {
    std::string why;
    const GameObject* proto = templates_->get(tmpl.name, why);
    if (!proto) {
        logFaultOnce("instantiate: " + why);
        return nullptr;
    }
    return instantiate(*proto, position, rotation, parent);
}

GameObject* World::instantiate(const GameObject& original, GameObject* parent) {
    return instantiate(original, original.transform().position(), original.transform().rotation(), parent);
}

GameObject* World::instantiate(const GameObject& original, Vec3 position, Quat rotation, GameObject* parent) {
    std::vector<std::unique_ptr<GameObject>> made;
    GameObject* root = cloneHierarchy(original, made);
    // Attaching without keepWorld leaves the local scale as cloned, so the copy takes on the
    // parent's scale. Position and rotation are then set as world values, which needs the parent
    // already in place.
    if (parent) root->transform().setParent(parent, false);
    root->transform().setPosition(position);
    root->transform().setRotation(rotation);
    adopt(std::move(made), {root});
    return root;
}

// Takes ownership in three passes: register all, settle the active flags, then run hooks. The
// hooks come last so that an awake can already find the other objects of the batch through the
// world.
void World::adopt(std::vector<std::unique_ptr<GameObject>> detached, const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> fresh;
    fresh.reserve(detached.size());
    for (auto& o : detached) {
        o->world_ = this;
        // The owning pointers are moved away below, and hooks may grow objects_, so later passes
        // use this list.
        fresh.push_back(o.get());
        for (const auto& c : o->components()) registerComponent(*c);
        objects_.push_back(std::move(o));
    }
    // Detached objects computed their flags without hooks; recompute from the live parents and
    // run awake/onEnable in scene order.
    for (GameObject* go : fresh) {
        // Relies on parents coming before children in the batch: a child reads the flag its parent
        // was just given.
        GameObject* p = go->parent();
        bool active = go->activeSelf_ && (p == nullptr || p->activeInHierarchy_);
        go->activeInHierarchy_ = active;
    }
    for (GameObject* go : fresh) {
        // Checked again here because a hook of an earlier object may have hidden or destroyed this
        // one.
        if (!go->activeInHierarchy_ || go->destroyed_) continue;
        // Goes by index because awake may add components to the object and move the list.
        for (std::size_t i = 0; i < go->components_.size(); ++i) activate(*go->components_[i]);
    }
    (void)roots;
}

void World::registerComponent(Component& c) {
    // Inactive components are listed too; the loops test live_ at each call, so switching a
    // component on or off needs no change to the lists.
    components_.push_back(&c);
    if (c.type().hasUpdate) updaters_.push_back(&c);
    if (c.type().hasFixedUpdate) fixedUpdaters_.push_back(&c);
    if (c.type().hasGui) guiUsers_.push_back(&c);
}

// Brings a component to life as far as its state allows and may be called again at any time: awake
// runs once, onEnable once per switch to live, and start is queued until it has run.
void World::activate(Component& c) {
    if (c.destroyed_ || !c.owner_->activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.awake();
    }
    // awake may have hidden the object or switched the component off.
    if (c.enabled_ && !c.live_ && c.owner_->activeInHierarchy_ && !c.destroyed_) {
        c.live_ = true;
        c.onEnable();
        // startQueued_ prevents a second entry when the component is switched off and on before
        // its start has run.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back(&c);
        }
    }
}

void World::deactivate(Component& c) {
    // A component that never went live gets no onDisable, which keeps the two hooks paired.
    if (!c.live_) return;
    c.live_ = false;
    c.onDisable();
}

void World::destroy(GameObject* go) {
    if (!go || go->destroyed_ || go->world_ != this) return;
    // Only a request: the object stays alive and findable until processDestroys. Asking twice does
    // no harm, as the second reference is skipped there.
    pendingDestroy_.push_back(ObjectRef(go));
}

void World::destroy(Component* c) {
    if (!c || c->destroyed_) return;
    pendingComponentDestroy_.push_back(ComponentRefBase(c));
}

void World::dontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    GameObject* root = go;
    while (root->parent()) root = root->parent();
    // The mark goes on the root because replaceScene tests only roots, so the whole hierarchy
    // around the object survives.
    root->persistent_ = true;
}

GameObject* World::find(const std::string& name) const {
    // Returns the first match in the order the objects were adopted when names repeat.
    for (const auto& o : objects_) {
        if (o->activeInHierarchy_ && !o->destroyed_ && o->name_ == name) return o.get();
    }
    return nullptr;
}

GameObject* World::findIncludingInactive(const std::string& name) const {
    for (const auto& o : objects_) {
        if (!o->destroyed_ && o->name_ == name) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::findWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o->activeInHierarchy_ && !o->destroyed_ && o->tag_ == tag) out.push_back(o.get());
    }
    return out;
}

void World::collectSubtree(GameObject& go, std::vector<GameObject*>& out) const {
    out.push_back(&go);
    for (GameObject* c : go.transform().children()) collectSubtree(*c, out);
}

// Runs the destroy hooks for a whole subtree and unlinks it from its parent, but frees nothing:
// the memory goes when the flagged objects are erased from objects_.
void World::destroyNow(GameObject& root) {
    std::vector<GameObject*> doomed;
    collectSubtree(root, doomed);
    // The whole subtree is flagged before the first hook runs, so hooks cannot find or activate a
    // part of it that is about to go.
    for (GameObject* go : doomed) {
        go->destroyed_ = true;
        for (const auto& c : go->components_) c->destroyed_ = true;
    }
    for (GameObject* go : doomed) {
        // Subsystems hear of each object before its own components get their hooks.
        for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->objectDestroyed(*this, *go);
        for (std::size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            if (c.live_) {
                c.live_ = false;
                c.onDisable();
            }
            // A component that never woke gets no onDestroy, for example one on an object that was
            // inactive all its life.
            if (c.awoken_) c.onDestroy();
            scheduler_.cancelAll(c);
        }
    }
    if (GameObject* p = root.parent()) {
        // Has to come before parent_ is cleared, since the count climbs through that pointer.
        root.transform().countUp();  // what is left above it lost part of its subtree
        auto& sib = p->transform().children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &root), sib.end());
        root.transform().parent_ = nullptr;
    }
    componentsDirty_ = true;
}

// Drops destroyed components from the raw pointer lists. It reads their flags, so it must run
// while they still exist.
void World::compactComponents() {
    for (auto* list : {&components_, &updaters_, &fixedUpdaters_, &guiUsers_}) {
        list->erase(std::remove_if(list->begin(), list->end(), [](Component* c) { return c == nullptr || c->destroyed_; }),
                    list->end());
    }
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(),
                                     [](Component* c) { return c == nullptr || c->destroyed_; }),
                      startQueue_.end());
}

void World::processDestroys() {
    // onDestroy may remove more; loop until nothing is pending.
    while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
        // Takes the batch out first, so requests made by the hooks land in a fresh list and are
        // handled by the next turn of the loop.
        auto objs = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (ObjectRef& r : objs) {
            // The reference may be empty or the object already flagged, for example when both a
            // parent and its child were requested and the parent went first.
            if (GameObject* go = r.get(); go && !go->destroyed_) destroyNow(*go);
        }
        auto comps = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (ComponentRefBase& r : comps) {
            Component* c = r.getBase();
            if (!c || c->destroyed_) continue;
            c->destroyed_ = true;
            if (c->live_) {
                c->live_ = false;
                c->onDisable();
            }
            if (c->awoken_) c->onDestroy();
            scheduler_.cancelAll(*c);
            componentsDirty_ = true;
        }
    }
    // Skips the sweep over all objects in the usual frame where nothing was removed.
    if (!componentsDirty_) return;
    // The raw lists are cleaned before the erasures below delete what they point to.
    compactComponents();
    componentsDirty_ = false;
    // Delete removed components of surviving objects, then the removed objects.
    for (auto& o : objects_) {
        if (o->destroyed_) continue;
        auto& cs = o->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](const std::unique_ptr<Component>& c) { return c->destroyed_; }),
                 cs.end());
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }),
                   objects_.end());
}

// ---------------------------------------------------------------- scenes

void World::loadScene(const std::string& name) {
    // A later request in the same frame replaces an earlier one. The change happens in gameSteps,
    // so it waits while the world is frozen.
    pendingScene_ = name;
    hasPendingScene_ = true;
}

bool World::sceneExists(const std::string& name) { return assetExists(AssetKind::Scene, name); }

bool World::loadSceneNow(const std::string& name) { return replaceScene(name, loadSceneFile(name, *templates_)); }

bool World::loadSceneText(const std::string& label, const std::string& jsonText) {
    return replaceScene(label, buildScene(label, jsonText, *templates_));
}

bool World::replaceScene(const std::string& name, BuiltHierarchy built) {
    // The new scene is fully built before this point, so a failed load leaves the old one
    // untouched.
    if (!built.ok()) {
        std::string msg = "cannot load scene \"" + name + "\":\n" + built.errorText();
        if (onFatal) onFatal(msg);
        return false;
    }
    for (auto& o : objects_) {
        // Taking the roots is enough, as destroyNow covers their subtrees; persistent roots stay.
        if (!o->destroyed_ && o->parent() == nullptr && !o->persistent_) destroyNow(*o);
    }
    processDestroys();
    compactComponents();
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->destroyed_; }),
                   objects_.end());
    activeScene_ = name;
    // Drops leftover step time, so the new scene does not begin with part of a physics step from
    // the old one.
    fixedAccumulator_ = 0;
    // Every scene draws the random sequence from the run's seed afresh, and the subsystems start
    // their scene state afresh, before its objects wake: a stage reached through the menus plays
    // as it does when a run starts in it, so a route recorded from the stage's start replays
    // inside a longer run too.
    random_.reseed(random_.seed());
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->sceneUnloaded(*this);
    adopt(std::move(built.objects), built.roots);
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->sceneLoaded(*this);
    return true;
}

// ---------------------------------------------------------------- operations

int World::callOperation(GameObject& go, const std::string& op) {
    // "Door.Open" calls Open only on components whose type is named Door; plain "Open" calls it on
    // each component of the object that has it.
    std::string typeName, opName = op;
    std::size_t dot = op.find('.');
    if (dot != std::string::npos) {
        typeName = op.substr(0, dot);
        opName = op.substr(dot + 1);
    }
    // Targets are gathered as references first, because a call may add or remove components. One
    // that is gone by its turn is skipped and not counted.
    std::vector<ComponentRefBase> targets;
    for (const auto& c : go.components()) {
        if (!typeName.empty() && c->type().name != typeName) continue;
        if (c->type().operation(opName)) targets.emplace_back(c.get());
    }
    int n = 0;
    for (auto& r : targets) {
        if (Component* c = r.getBase()) {
            c->type().operation(opName)->call(c);
            ++n;
        }
    }
    return n;
}

bool World::callOperation(Component& c, const std::string& op) {
    const OperationInfo* info = c.type().operation(op);
    if (!info) return false;
    info->call(&c);
    return true;
}

// ---------------------------------------------------------------- frame

void World::runPendingStarts() {
    // Works on a copy taken out of the member, so components that go live during a start are
    // queued for the next frame's pass.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Component* c = queue[i];
        // Cleared even when start is skipped below, so that activate can queue the component
        // again.
        c->startQueued_ = false;
        if (c->destroyed_ || c->started_) continue;
        if (!c->live_) continue;  // queued again when it becomes active
        // Set before the call, so switching the component off and on inside start does not queue
        // it again.
        c->started_ = true;
        c->start();
    }
}

void World::fixedPhase() {
    const float dt = time_.fixedDeltaTime;
    // Frame time is saved up and spent in whole steps. With steps of 0.02, a frame of 0.05 runs
    // two and keeps 0.01 for the next, giving a step fraction of 0.5.
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    const float frameDelta = time_.deltaTime;
    // The small tolerance lets a step run when rounding has left the sum just short of dt.
    while (fixedAccumulator_ + 1e-7 >= dt && steps < kMaxFixedSteps) {
        fixedAccumulator_ -= dt;
        ++steps;
        time_.inFixedStep = true;
        time_.deltaTime = dt;  // inside a physics step, frame time is the step
        // Components registered during this step wait for the next one. The index loop stays valid
        // if the list grows.
        const std::size_t n = fixedUpdaters_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = fixedUpdaters_[i];
            if (c->live_ && c->started_ && !c->destroyed_ && !c->resting_) c->fixedUpdate();
        }
        // Subsystems step after the components, so they work with what fixedUpdate has just set.
        for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->fixedStep(*this, dt);
        time_.inFixedStep = false;
        // Restored after each step, so update and animate see the frame's time and not the step's.
        time_.deltaTime = frameDelta;
    }
    // A slow frame does not leave a backlog that makes the next ones slower.
    if (steps == kMaxFixedSteps && fixedAccumulator_ >= dt) fixedAccumulator_ = 0;
    time_.fixedStepFraction = dt > 0 ? clampf(static_cast<float>(fixedAccumulator_ / dt), 0.0f, 1.0f) : 0.0f;
}

void World::runFrame(float unscaledDt) {
    // Written as a negation so that NaN becomes zero as well as negative values.
    if (!(unscaledDt >= 0)) unscaledDt = 0;
    // Read once, so a handler that freezes or unfreezes the world below takes effect from the next
    // frame.
    const bool frozen = frozen_;
    time_.unscaledDeltaTime = unscaledDt;
    // Scaled time stands still while frozen, whereas the unscaled clocks below keep running.
    time_.deltaTime = frozen ? 0.0f : unscaledDt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += unscaledDt;
    time_.realtimeSinceStartup += unscaledDt;
    ++time_.frameCount;

    // Index loops: a hook may bring a new subsystem to life (a handler creating the first object
    // that needs one), which may move the list.
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->frameBegin(*this);     // 1
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->deliverQueued(*this);  // 2
    // A frozen frame still delivers queued events and renders, but starts, updates, scheduled
    // calls, destroys and scene changes all wait.
    if (!frozen) gameSteps();
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->render(*this);
}

void World::gameSteps() {
    // Runs before the update loops, which skip components that have not started, so a component
    // queued last frame can start and update in this one.
    runPendingStarts();                                               // 3
    fixedPhase();                                                     // 4
    {                                                                 // 5
        // Components registered by an update are left for the next frame; they have not started
        // yet anyway.
        const std::size_t n = updaters_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = updaters_[i];
            if (c->live_ && c->started_ && !c->destroyed_ && !c->resting_) c->update();
        }
    }
    // Comes after the updates, so a call scheduled by an update with no delay still runs in this
    // frame.
    scheduler_.runDue(time_.time);                                    // 6
    for (std::size_t i = 0; i < subsystems_.size(); ++i) subsystems_[i]->animate(*this, time_.deltaTime);  // 7
    processDestroys();                                                // 8
    if (hasPendingScene_) {
        // Flag and name are cleared before loading, so a loadScene made by the new scene's awake
        // stays pending for the next frame.
        hasPendingScene_ = false;
        std::string name = std::move(pendingScene_);
        loadSceneNow(name);
    }
    {                                                                 // 9
        const std::size_t n = guiUsers_.size();
        for (std::size_t i = 0; i < n; ++i) {
            Component* c = guiUsers_[i];
            // started_ is not tested here: objects of a scene loaded just above draw their
            // interface in this frame, before their start has run.
            if (c->live_ && !c->destroyed_) c->onGui();
        }
    }
}

std::string World::describeState() const {
    std::string out;
    for (Component* c : components_) {
        if (!c->live_ || c->destroyed_) continue;
        std::string s = c->describeState();
        // Components that report nothing add no separator, so the parts are joined by single
        // spaces.
        if (!s.empty()) out += (out.empty() ? "" : " ") + s;
    }
    return out;
}

}  // namespace engine
