#pragma once
// Runs an animation state machine (assets/anim/NAME.json, see anim_parse.hpp) on its object.
//
// Time: animators move in the frame's animate phase by the scaled frame time, so at time scale
// 0 nothing moves, no transition is taken and no event fires; parameters and triggers set in
// the meantime wait. A trigger stays set until a transition that tests it is taken.
// Each frame: transitions whose conditions hold are taken (any-state ones first, then the
// current state's, in file order), the state's clip advances by frame time x animator speed x
// state speed, events whose time is passed fire once each (in time order, across loops too:
// a frame longer than a looping clip fires every pass's events), and at an exit-time point
// crossed inside the frame the transition is taken there and the rest of the frame runs in the
// next state. Transitions are immediate (no blending).
// Showing the object again starts over from the start state with default parameters (as a
// fresh object would) unless `keepStateOnDisable` is set.
#include <string>
#include <vector>

#include "engine/anim/anim_controller.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class Tintable;

class Animator : public Component {
public:
    AnimRef controller;
    float speed = 1;  // multiplies the frame time; 0 holds the animation
    bool keepStateOnDisable = false;

    void setFloat(const std::string& name, float value);
    float getFloat(const std::string& name) const;
    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool isTriggerSet(const std::string& name) const;
    bool hasParameter(const std::string& name) const;

    // Jumps to a state at once, from `normalizedTime` of its clip (0 = its start); its
    // events from there on fire as it plays. Takes effect in the next animate phase.
    void play(const std::string& stateName, float normalizedTime = 0);

    // "" when there is no controller.
    const std::string& currentStateName() const;
    bool isInState(const std::string& stateName) const;
    // Clip time of the current state over its clip length; keeps growing past 1 (2.5 = the
    // middle of the third pass of a loop). 0 for a state without a clip.
    float normalizedTime() const;
    // Seconds of clip time since the current state was entered.
    float stateTime() const { return static_cast<float>(time_); }

    const AnimController* controllerData() const { return data_.get(); }
    // Uses a controller built in code instead of the "controller" file (tests, tools).
    void useController(AnimControllerPtr data);

    // Called by the AnimationSystem with the scaled frame time.
    void advance(float dt);

    void awake() override;
    void onEnable() override;

private:
    struct Target {
        ObjectRef object;
        ComponentRefBase tintHandle;  // tells whether `tint` is still alive
        Tintable* tint = nullptr;
        float defaults[4] = {0, 0, 0, 0};
        bool found = false;
    };

    bool ensureLoaded() const;
    void bind();
    void resetToStart();
    void enter(int state);
    void restoreDefaults(int binding);
    bool conditionsHold(const AnimTransition& t) const;
    const AnimTransition* pickNow() const;
    const AnimTransition* firstExitCrossing(double from, double to, double& at) const;
    void take(const AnimTransition& t);
    bool runSegment(const AnimClip& clip, double from, double to);
    bool fire(const AnimClip& clip, const AnimEvent& e, double at);
    void sample(const AnimClip& clip, double localTime);
    void apply(const AnimTrack& track, const float* v);
    int param(const std::string& name, int wantType) const;
    std::string who() const;

    mutable AnimControllerPtr data_;
    mutable bool loaded_ = false;
    struct Value {
        float f = 0;
        bool b = false;
    };
    std::vector<Value> values_;
    std::vector<Target> targets_;
    int state_ = -1;
    double time_ = 0;     // clip seconds since the state was entered
    bool fresh_ = true;   // entered and not advanced yet: events at its start time still fire
    unsigned serial_ = 0; // grows with every state entry; tells an event handler's play() apart
    bool bound_ = false;
    bool ready_ = false;  // parameters and state set up
};

}  // namespace engine
