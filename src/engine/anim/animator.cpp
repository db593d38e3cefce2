/*
 * Plays an animation controller on a game object: it follows the state machine, moves clip time
 * on, fires clip events and writes the sampled values into transforms, active flags and tints.
 * bind resolves the controller's bindings into targets_, index for index, and records the object's
 * values as the defaults that enter can put back. A set parameter waits in values_ until advance
 * tests it, while play switches the state at once. Events run other components' code in the middle
 * of an advance, so fire compares serial_, which enter raises, to find out whether the state was
 * replaced under it.
 */
#include "engine/anim/animator.hpp"

#include <algorithm>
#include <cmath>

#include "engine/anim/anim_cache.hpp"
#include "engine/anim/animation_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/tintable.hpp"
#include "engine/core/world.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {

namespace {
const auto reg = registerComponent<Animator>("Animator")
                     .field<&Animator::controller>("controller")
                     .field<&Animator::speed>("speed")
                     .field<&Animator::keepStateOnDisable>("keepStateOnDisable");

// Transitions taken in one frame at most, so states that lead into each other at time 0
// cannot spin forever.
constexpr int kMaxSwitchesPerFrame = 8;
// Passes of a looping clip whose events fire in one frame; older passes of an absurdly long
// frame are skipped.
constexpr double kMaxPassesPerFrame = 64;

const char* typeName(int t) {
    switch (static_cast<AnimParamType>(t)) {
        case AnimParamType::Float: return "float";
        case AnimParamType::Bool: return "bool";
        case AnimParamType::Trigger: return "trigger";
    }
    return "parameter";
}
}  // namespace

// ---------------------------------------------------------------- loading and binding

bool Animator::ensureLoaded() const {
    // The flag is set before the lookup, so a failed load is not tried again on each call; data_
    // stays null until useController supplies one.
    if (!loaded_) {
        loaded_ = true;
        if (!controller.empty()) {
            std::string error;
            data_ = findAnimController(controller.name, error);
            if (!data_) logFaultOnce(who() + ": cannot use animation \"" + controller.name + "\":\n" + error);
        }
    }
    return data_ != nullptr;
}

// Setting loaded_ keeps ensureLoaded from replacing the given data with the named controller.
// Clearing bound_ makes bind look up the new bindings, and it takes the object's present values as
// defaults, including what the former controller last wrote. With null data, bind and resetToStart
// return early and advance does nothing.
void Animator::useController(AnimControllerPtr data) {
    data_ = std::move(data);
    loaded_ = true;
    bound_ = false;
    bind();
    resetToStart();
}

// Binding here records the defaults before this animator has written anything to the object.
void Animator::awake() {
    world().ensureSubsystem<AnimationSystem>().add(*this);
    bind();
}

void Animator::onEnable() {
    if (!bound_) bind();
    // resetToStart also discards parameter values, so what was set while the animator was disabled
    // survives only with keepStateOnDisable. A negative state_ means that no state has been
    // entered yet.
    if (!keepStateOnDisable || state_ < 0) resetToStart();
}

void Animator::bind() {
    if (bound_ || !ensureLoaded()) return;
    // Set even if some targets turn out not to exist. Those are not searched for again, so a child
    // added later stays without animation until useController binds anew.
    bound_ = true;
    // One entry per binding, including those not found, so that a track's binding index can be
    // used directly.
    targets_.assign(data_->bindings.size(), Target{});
    for (std::size_t i = 0; i < data_->bindings.size(); ++i) {
        const AnimBinding& b = data_->bindings[i];
        Target& t = targets_[i];
        GameObject* go = b.path.empty() ? &gameObject() : gameObject().transform().find(b.path);
        if (!go) {
            logFaultOnce(who() + ": animation \"" + data_->name + "\" animates \"" + b.path +
                         "\" but the object has no such child");
            continue;
        }
        // Held as a reference that is asked for the object on each use, because the child may be
        // destroyed while the animator lives on.
        t.object = ObjectRef(go);
        t.found = true;
        Transform& tr = go->transform();
        switch (b.property) {
            case AnimProperty::Position: {
                Vec3 p = tr.localPosition();
                t.defaults[0] = p.x, t.defaults[1] = p.y, t.defaults[2] = p.z;
                break;
            }
            case AnimProperty::Scale: {
                Vec3 s = tr.localScale();
                t.defaults[0] = s.x, t.defaults[1] = s.y, t.defaults[2] = s.z;
                break;
            }
            case AnimProperty::Rotation: {
                // The full quaternion is kept, since a track holds only degrees about z and could
                // not bring back a rotation about other axes.
                Quat q = tr.localRotation();
                t.defaults[0] = q.x, t.defaults[1] = q.y, t.defaults[2] = q.z, t.defaults[3] = q.w;
                break;
            }
            case AnimProperty::Active: t.defaults[0] = go->activeSelf() ? 1.0f : 0.0f; break;
            case AnimProperty::Frame:
            case AnimProperty::Color: {
                // The first tintable component in the object's order is used, for frame and colour
                // alike.
                for (const auto& c : go->components()) {
                    if (auto* tint = dynamic_cast<Tintable*>(c.get())) {
                        t.tint = tint;
                        // The plain pointer is used for calls and this handle tells whether the
                        // component still exists, so the two must be set together.
                        t.tintHandle = ComponentRefBase(c.get());
                        break;
                    }
                }
                if (!t.tint) {
                    logFaultOnce(who() + ": animation \"" + data_->name + "\" animates the " +
                                 animPropertyName(b.property) + " of \"" + (b.path.empty() ? go->name() : b.path) +
                                 "\", which has no sprite, image or text");
                    t.found = false;
                    break;
                }
                if (b.property == AnimProperty::Frame) {
                    // A frame number can be read back from a sprite only; other tintables get 0 as
                    // their default.
                    auto* sprite = dynamic_cast<SpriteRenderer*>(t.tint);
                    t.defaults[0] = sprite ? static_cast<float>(sprite->frame) : 0.0f;
                } else {
                    Color c = t.tint->tint();
                    t.defaults[0] = c.r, t.defaults[1] = c.g, t.defaults[2] = c.b, t.defaults[3] = c.a;
                }
                break;
            }
        }
    }
}

void Animator::resetToStart() {
    if (!ensureLoaded()) return;
    ready_ = true;
    // values_ gets one slot per parameter, which is what makes an index from param() valid here.
    // The state is entered afterwards.
    values_.assign(data_->params.size(), Value{});
    for (std::size_t i = 0; i < values_.size(); ++i) {
        values_[i].f = data_->params[i].defaultFloat;
        // The type test makes triggers start unset, whatever their defaultBool holds.
        values_[i].b = data_->params[i].type == AnimParamType::Bool && data_->params[i].defaultBool;
    }
    enter(data_->startState);
}

void Animator::enter(int state) {
    state_ = state;
    time_ = 0;
    // Marks that the starting instant has not been played yet, so an event or exit time exactly
    // there still counts.
    fresh_ = true;
    // Raised even when the same state is entered again, so a restart from within an event is
    // noticed as well.
    ++serial_;
    // A parameter set or a play call before awake arrives here without targets_, which
    // restoreDefaults would index.
    if (!data_->writeDefaults || !bound_) return;
    for (int b : data_->states[static_cast<std::size_t>(state)].restoreOnEntry) restoreDefaults(b);
}

void Animator::restoreDefaults(int binding) {
    const Target& t = targets_[static_cast<std::size_t>(binding)];
    if (!t.found) return;
    const AnimBinding& b = data_->bindings[static_cast<std::size_t>(binding)];
    // Rotation aside, the default goes through apply as if it were a key, so restoring follows the
    // same checks as playing.
    AnimTrack whole;  // the default as a full-width key
    whole.property = b.property;
    whole.binding = binding;
    // Width 3 restores z too, even where the tracks animate x and y alone.
    whole.width = b.property == AnimProperty::Position || b.property == AnimProperty::Scale ? 3
                  : b.property == AnimProperty::Color                                       ? 4
                                                                                            : 1;
    if (b.property == AnimProperty::Rotation) {
        GameObject* go = t.object.get();
        if (go) go->transform().setLocalRotation(Quat{t.defaults[0], t.defaults[1], t.defaults[2], t.defaults[3]});
        return;
    }
    apply(whole, t.defaults);
}

// ---------------------------------------------------------------- parameters

std::string Animator::who() const {
    std::string scene = hasWorld() ? world().activeSceneName() : std::string("(template)");
    return "scene \"" + scene + "\": " + gameObject().path() + ": Animator";
}

// Returns the parameter's index, or -1 after logging when the name is unknown or has another type.
// Callers treat -1 as "do nothing" or return a neutral value.
int Animator::param(const std::string& name, int wantType) const {
    if (!ensureLoaded()) {
        // A named controller that failed to load was already logged by ensureLoaded, so this
        // reports just the case where none was given.
        if (controller.empty() && !data_) logFaultOnce(who() + ": has no animation controller");
        return -1;
    }
    int p = data_->findParam(name);
    if (p < 0) {
        logFaultOnce(who() + ": animation \"" + data_->name + "\" has no parameter \"" + name + "\"");
        return -1;
    }
    int actual = static_cast<int>(data_->params[static_cast<std::size_t>(p)].type);
    if (actual != wantType) {
        logFaultOnce(who() + ": parameter \"" + name + "\" of animation \"" + data_->name + "\" is a " +
                     typeName(actual) + ", not a " + typeName(wantType));
        return -1;
    }
    return p;
}

void Animator::setFloat(const std::string& name, float value) {
    int p = param(name, static_cast<int>(AnimParamType::Float));
    if (p < 0) return;
    // Before the first start values_ has no slots. Starting here fills in the defaults, which the
    // new value then overwrites.
    if (!ready_) resetToStart();
    // Comparisons with NaN are false, so neither a "greater" nor a "less" condition could hold for
    // it.
    if (std::isnan(value)) value = 0;
    values_[static_cast<std::size_t>(p)].f = value;
}

float Animator::getFloat(const std::string& name) const {
    int p = param(name, static_cast<int>(AnimParamType::Float));
    if (p < 0) return 0;
    // A const getter cannot start the state machine, so until then it answers with the default
    // from the controller.
    return !ready_ ? data_->params[static_cast<std::size_t>(p)].defaultFloat
                           : values_[static_cast<std::size_t>(p)].f;
}

void Animator::setBool(const std::string& name, bool value) {
    int p = param(name, static_cast<int>(AnimParamType::Bool));
    if (p < 0) return;
    if (!ready_) resetToStart();
    values_[static_cast<std::size_t>(p)].b = value;
}

bool Animator::getBool(const std::string& name) const {
    int p = param(name, static_cast<int>(AnimParamType::Bool));
    if (p < 0) return false;
    return !ready_ ? data_->params[static_cast<std::size_t>(p)].defaultBool
                           : values_[static_cast<std::size_t>(p)].b;
}

// The trigger stays set until a transition that names it is taken, resetTrigger clears it or the
// animator starts over. Setting it twice before that counts once.
void Animator::setTrigger(const std::string& name) {
    int p = param(name, static_cast<int>(AnimParamType::Trigger));
    if (p < 0) return;
    if (!ready_) resetToStart();
    values_[static_cast<std::size_t>(p)].b = true;
}

void Animator::resetTrigger(const std::string& name) {
    int p = param(name, static_cast<int>(AnimParamType::Trigger));
    if (p < 0 || !ready_) return;
    values_[static_cast<std::size_t>(p)].b = false;
}

bool Animator::isTriggerSet(const std::string& name) const {
    int p = param(name, static_cast<int>(AnimParamType::Trigger));
    return p >= 0 && ready_ && values_[static_cast<std::size_t>(p)].b;
}

bool Animator::hasParameter(const std::string& name) const { return ensureLoaded() && data_->findParam(name) >= 0; }

// ---------------------------------------------------------------- states

void Animator::play(const std::string& stateName, float normalizedTime) {
    if (!ensureLoaded()) {
        logFaultOnce(who() + ": cannot play \"" + stateName + "\" without an animation controller");
        return;
    }
    int s = data_->findState(stateName);
    if (s < 0) {
        logFaultOnce(who() + ": animation \"" + data_->name + "\" has no state \"" + stateName + "\"");
        return;
    }
    // Must come before enter(s), because resetToStart enters the start state and would replace the
    // requested one.
    if (!ready_) resetToStart();
    enter(s);
    int clip = data_->states[static_cast<std::size_t>(s)].clip;
    // 0.5 on a clip of 2 seconds starts at 1 second. Zero, negative, NaN and infinite values start
    // at 0. Events before the starting point are not fired, and the pose is first written by the
    // next advance.
    if (clip >= 0 && normalizedTime > 0 && std::isfinite(normalizedTime)) {
        time_ = static_cast<double>(std::min(normalizedTime, 1e6f)) * data_->clips[static_cast<std::size_t>(clip)].length;
    }
}

const std::string& Animator::currentStateName() const {
    // Returning a reference needs a string that outlives the call even when there is no state.
    static const std::string none;
    if (!data_ || state_ < 0) return none;
    return data_->states[static_cast<std::size_t>(state_)].name;
}

bool Animator::isInState(const std::string& stateName) const { return currentStateName() == stateName; }

float Animator::normalizedTime() const {
    if (!data_ || state_ < 0) return 0;
    int clip = data_->states[static_cast<std::size_t>(state_)].clip;
    if (clip < 0) return 0;
    // Not wrapped or clamped: 2.5 means halfway through the third pass of a loop, and a one-shot
    // clip also counts on past 1.
    return static_cast<float>(time_ / data_->clips[static_cast<std::size_t>(clip)].length);
}

// All conditions must hold, and an empty list does. The comparisons are strict, so a value equal
// to the threshold fulfils neither "greater" nor "less". Triggers are merely read here; take
// clears them, so a transition that fails on another condition uses up nothing.
bool Animator::conditionsHold(const AnimTransition& t) const {
    for (const AnimCondition& c : t.conditions) {
        const Value& v = values_[static_cast<std::size_t>(c.param)];
        switch (c.kind) {
            case AnimConditionKind::Greater:
                if (!(v.f > c.threshold)) return false;
                break;
            case AnimConditionKind::Less:
                if (!(v.f < c.threshold)) return false;
                break;
            case AnimConditionKind::IsTrue:
            case AnimConditionKind::Trigger:
                if (!v.b) return false;
                break;
            case AnimConditionKind::IsFalse:
                if (v.b) return false;
                break;
        }
    }
    return true;
}

const AnimTransition* Animator::pickNow() const {
    // Any-state transitions go before those of the state itself, and within each list the first
    // match in file order wins.
    for (const AnimTransition& t : data_->anyState) {
        // Without this, a bool that stays true would restart the state again and again within one
        // advance.
        if (t.target == state_ && !t.toSelf) continue;
        if (conditionsHold(t)) return &t;
    }
    const AnimState& s = data_->states[static_cast<std::size_t>(state_)];
    for (const AnimTransition& t : s.transitions) {
        if (t.hasExitTime) {
            // The parser guarantees a clip for transitions with an exit time. Exit time 0 on a
            // loop has to be caught here at entry, because firstExitCrossing looks strictly after
            // `from` and would find it a full pass later.
            const AnimClip& clip = data_->clips[static_cast<std::size_t>(s.clip)];
            // A looping state passes its exit points only while playing (see firstExitCrossing);
            // a one-shot state stays past its exit point, so the transition waits for its conditions.
            bool reached = clip.loop ? (fresh_ && t.exitTime == 0)
                                     : time_ >= static_cast<double>(t.exitTime) * clip.length;
            if (!reached) continue;
        }
        if (conditionsHold(t)) return &t;
    }
    return nullptr;
}

// Finds the earliest exit point after `from` and up to `to` whose conditions hold, and writes its
// time to `at`. On a tie the transition listed first wins. When null is returned, `at` is
// unchanged.
const AnimTransition* Animator::firstExitCrossing(double from, double to, double& at) const {
    const AnimState& s = data_->states[static_cast<std::size_t>(state_)];
    if (s.clip < 0 || !(to > from)) return nullptr;
    const AnimClip& clip = data_->clips[static_cast<std::size_t>(s.clip)];
    const double len = clip.length;
    const AnimTransition* best = nullptr;
    for (const AnimTransition& t : s.transitions) {
        if (!t.hasExitTime || !conditionsHold(t)) continue;
        double point = static_cast<double>(t.exitTime) * len;
        // With length 2, exit time 0.5 and from = 5.5, the point starts at 1, floor(4.5 / 2) = 2
        // passes bring it to 5, and the loop below steps it on to 7. Exit times of 1 or more do
        // not recur: 3 is met once, at the end of the third pass.
        if (clip.loop && t.exitTime < 1 && point <= from) {
            // Exit times below 1 recur every pass of a loop.
            point += std::floor((from - point) / len) * len;
            while (point <= from) point += len;
        }
        if (point > from && point <= to && (!best || point < at)) {
            best = &t;
            at = point;
        }
    }
    return best;
}

void Animator::take(const AnimTransition& t) {
    // Only triggers named by this transition are used up; others stay set for later.
    for (const AnimCondition& c : t.conditions) {
        if (c.kind == AnimConditionKind::Trigger) values_[static_cast<std::size_t>(c.param)].b = false;
    }
    enter(t.target);
}

// ---------------------------------------------------------------- playing

void Animator::advance(float dt) {
    // Written as !(dt > 0) so that NaN is refused along with zero and negative steps.
    if (!data_ || !ready_ || state_ < 0 || !(dt > 0)) return;
    double budget = static_cast<double>(dt) * static_cast<double>(clampf(speed, 0, 100));
    // At speed 0 the whole state machine stands still, transitions included.
    if (!(budget > 0)) return;
    int switches = 0;
    // Each round plays one state up to its next exit or to the end of the budget. With an exit at
    // 0.8, time at 0.75 and a budget of 0.1, the old state plays to 0.8 and the next one gets the
    // remaining 0.05.
    for (;;) {
        // Once the limit is reached, the current state plays out the rest of the frame without
        // looking for transitions.
        if (switches < kMaxSwitchesPerFrame) {
            if (const AnimTransition* t = pickNow()) {
                take(*t);
                ++switches;
                continue;
            }
        }
        const AnimState& s = data_->states[static_cast<std::size_t>(state_)];
        const double rate = s.speed;
        const double from = time_, to = time_ + budget * rate;
        // Without a clip there is nothing to sample or fire. Time is still counted, and pickNow
        // tests the conditions again on the next advance.
        if (s.clip < 0) {
            time_ = to;
            fresh_ = false;
            return;
        }
        const AnimClip& clip = data_->clips[static_cast<std::size_t>(s.clip)];
        double at = to;
        // The exit is chosen before the events of the segment run, so a parameter changed by one
        // of those events does not alter this choice.
        const AnimTransition* exit = switches < kMaxSwitchesPerFrame ? firstExitCrossing(from, to, at) : nullptr;
        // An event has switched the state, or the animator is no longer active. The clip and exit
        // chosen above no longer apply, so the rest of the frame is dropped.
        if (!runSegment(clip, from, exit ? at : to)) return;
        if (!exit) return;
        // Turns leftover clip time back into budget: at state speed 2, with to = 1.2 and at = 1.0,
        // 0.1 remains. Even with 0 left, the next round fires the new state's events at time 0 and
        // writes its first pose.
        budget = rate > 0 ? (to - at) / rate : 0;
        take(*exit);
        ++switches;
    }
}

bool Animator::runSegment(const AnimClip& clip, double from, double to) {
    const bool includeFrom = fresh_;
    // Cleared before any event runs. An event that calls play sets the flag for the new state, and
    // clearing it afterwards would lose that.
    fresh_ = false;
    // The start is excluded unless the state is fresh, so an event exactly on the border between
    // two frames fires once.
    auto inside = [&](double t) { return (t > from || (includeFrom && t == from)) && t <= to; };
    if (!clip.events.empty()) {
        if (!clip.loop) {
            for (const AnimEvent& e : clip.events) {
                if (inside(e.time) && !fire(clip, e, e.time)) return false;
            }
        } else {
            const double len = clip.length;
            // k numbers the passes. The search starts one pass early because an event at the
            // clip's end falls on the start of the next pass: with length 1 and a fresh start at
            // 2, an event at 1 belongs to pass 1, while floor gives 2.
            double first = std::max(0.0, std::floor(from / len) - 1);
            const double last = std::floor(to / len);
            if (last - first > kMaxPassesPerFrame) first = last - kMaxPassesPerFrame;
            for (double k = first; k <= last; k += 1) {
                for (const AnimEvent& e : clip.events) {
                    double t = k * len + e.time;
                    if (inside(t) && !fire(clip, e, t)) return false;
                }
            }
        }
    }
    // fire has moved time_ to the event times, so the end of the segment is set last.
    time_ = to;
    // A loop that ends exactly on a pass border shows its beginning. A one-shot clip holds its
    // last pose while time_ runs on, which lets exit times above 1 be reached.
    double local = clip.loop ? std::fmod(to, static_cast<double>(clip.length)) : std::min(to, static_cast<double>(clip.length));
    sample(clip, local);
    // Asked after sampling, since an "active" track may have just switched off the animator's own
    // object.
    return isActiveAndEnabled();
}

bool Animator::fire(const AnimClip& clip, const AnimEvent& e, double at) {
    // Must be read before the call, as the operation may enter another state. A false result tells
    // the caller to stop playing this clip.
    const unsigned serial = serial_;
    // Code run by the event then sees the event's moment in normalizedTime and not the end of the
    // frame.
    time_ = at;
    // The pose at the event's own time: an event that creates a bullet at a moving muzzle
    // sees the muzzle where the clip has it at that moment.
    sample(clip, e.time);
    if (world().callOperation(gameObject(), e.operation) == 0) {
        logFaultOnce(who() + ": animation \"" + data_->name + "\" clip \"" + clip.name + "\" calls \"" +
                     e.operation + "\", which no component of the object has");
    }
    return serial == serial_ && isActiveAndEnabled();
}

void Animator::sample(const AnimClip& clip, double localTime) {
    const float t = static_cast<float>(localTime);
    for (const AnimTrack& tr : clip.tracks) {
        const std::size_t n = tr.times.size();
        const std::size_t w = static_cast<std::size_t>(tr.width);
        // Index of the last key at or before t (0 before the first key).
        std::size_t i = static_cast<std::size_t>(std::upper_bound(tr.times.begin(), tr.times.end(), t) - tr.times.begin());
        i = i == 0 ? 0 : i - 1;
        // Values lie in one flat array, with w floats per key.
        const float* a = &tr.values[i * w];
        const bool step = tr.property == AnimProperty::Active || tr.property == AnimProperty::Frame;
        // Active flags and frames hold their key until the next one. The other two tests cover
        // times from the last key on and times at or before the first key.
        if (step || i + 1 >= n || t <= tr.times[i]) {
            apply(tr, a);
            continue;
        }
        const float* b = &tr.values[(i + 1) * w];
        const float span = tr.times[i + 1] - tr.times[i];
        const float u = span > 0 ? clampf((t - tr.times[i]) / span, 0, 1) : 1;
        float v[4];
        // Rotation is blended as plain degrees and not by the shortest way: 0 to 720 makes two
        // full turns, and 350 to 10 runs back through 180.
        for (std::size_t k = 0; k < w; ++k) v[k] = lerpf(a[k], b[k], u);
        apply(tr, v);
    }
}

// Writes one set of values to the track's target and skips targets that were not found or have
// since been destroyed. Most properties are compared first, so a pose that does not change makes
// no setter call.
void Animator::apply(const AnimTrack& track, const float* v) {
    Target& t = targets_[static_cast<std::size_t>(track.binding)];
    if (!t.found) return;
    GameObject* go = t.object.get();
    if (!go) return;
    Transform& tr = go->transform();
    switch (track.property) {
        case AnimProperty::Position: {
            Vec3 p = tr.localPosition(), q = p;
            q.x = v[0], q.y = v[1];
            if (track.width >= 3) q.z = v[2];
            if (q != p) tr.setLocalPosition(q);
            break;
        }
        case AnimProperty::Scale: {
            Vec3 p = tr.localScale(), q = p;
            q.x = v[0], q.y = v[1];
            if (track.width >= 3) q.z = v[2];
            if (q != p) tr.setLocalScale(q);
            break;
        }
        case AnimProperty::Rotation: {
            // Replaces the whole rotation, so a tilt about x or y is lost while a rotation track
            // plays.
            Quat q = Quat::fromZ(v[0]);
            if (q != tr.localRotation()) tr.setLocalRotation(q);
            break;
        }
        case AnimProperty::Active: {
            bool on = v[0] > 0.5f;
            if (go->activeSelf() != on) go->setActive(on);
            break;
        }
        case AnimProperty::Frame:
            // The component can vanish while its object lives on, so the handle is tested before
            // the plain pointer is used.
            if (t.tintHandle.getBase()) t.tint->setFrame(static_cast<int>(v[0]));
            break;
        case AnimProperty::Color:
            if (t.tintHandle.getBase()) {
                Color c{v[0], v[1], v[2], v[3]};
                if (c != t.tint->tint()) t.tint->setTint(c);
            }
            break;
    }
}

}  // namespace engine
