#pragma once
// An animation controller as loaded from assets/anim/NAME.json: parameters, states with
// clips, transitions and the clips themselves (clips live inline in the controller file, so
// one file holds everything a designer tunes for one animated thing). Immutable once loaded
// and shared by every Animator that uses it. The file format is described in anim_parse.hpp.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AnimProperty : std::uint8_t { Position, Scale, Rotation, Active, Frame, Color };
const char* animPropertyName(AnimProperty p);

// What a track drives: a property of the animator's object ("" path) or of a child by path.
// Tracks of every clip that drive the same thing share one binding, so switching states can
// put back what the new state does not animate.
struct AnimBinding {
    std::string path;
    AnimProperty property;
};

// Keyframes of one property. `width` values per key: position/scale 2 (x, y; z untouched) or
// 3, rotation 1 (z degrees), active 1 (0 or 1), frame 1, colour 4 (r, g, b, a). Interpolation
// is linear between keys, a step for active and frame; before the first key the first value
// holds, after the last key the last.
struct AnimTrack {
    int binding = 0;
    AnimProperty property = AnimProperty::Position;
    int width = 1;
    std::vector<float> times;   // ascending, within [0, clip length]
    std::vector<float> values;  // times.size() * width
};

struct AnimEvent {
    float time = 0;         // clip seconds, within [0, length]
    std::string operation;  // called on every component of the animator's object that registers it
};

struct AnimClip {
    std::string name;
    float length = 1;  // seconds, > 0
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // sorted by time, ties in file order
};

enum class AnimParamType : std::uint8_t { Float, Bool, Trigger };

struct AnimParam {
    std::string name;
    AnimParamType type = AnimParamType::Float;
    float defaultFloat = 0;
    bool defaultBool = false;
};

enum class AnimConditionKind : std::uint8_t { Greater, Less, IsTrue, IsFalse, Trigger };

struct AnimCondition {
    int param = 0;
    AnimConditionKind kind = AnimConditionKind::Trigger;
    float threshold = 0;
};

struct AnimTransition {
    int target = 0;
    std::vector<AnimCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;   // normalised time of the source state
    bool toSelf = false;  // any-state transitions only: may restart the current state
};

struct AnimState {
    std::string name;
    int clip = -1;  // -1: an empty state that shows nothing and waits for a condition
    float speed = 1;
    std::vector<AnimTransition> transitions;
    // Bindings this state's clip does not drive; put back to their start values on entry.
    std::vector<int> restoreOnEntry;
};

struct AnimController {
    std::string name;
    std::vector<AnimParam> params;
    std::vector<AnimClip> clips;
    std::vector<AnimState> states;
    std::vector<AnimTransition> anyState;  // checked before the current state's own
    std::vector<AnimBinding> bindings;
    int startState = 0;
    bool writeDefaults = true;

    int findState(const std::string& stateName) const;
    int findParam(const std::string& paramName) const;
};

using AnimControllerPtr = std::shared_ptr<const AnimController>;

}  // namespace engine
