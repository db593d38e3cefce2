#pragma once
// The animation controller file, assets/anim/NAME.json:
//
// {
//   "parameters": [{"name": "Run", "type": "bool"}, {"name": "Speed", "type": "float", "default": 0},
//                  {"name": "Jump", "type": "trigger"}],
//   "start": "Idle",               // first state when absent
//   "writeDefaults": true,         // on entering a state, put back what its clip does not animate
//   "clips": {
//     "idle": {"length": 1, "loop": true,
//              "tracks": [{"path": "Body", "property": "position", "keys": [[0, 0, 0], [0.5, 0, 0.2], [1, 0, 0]]}],
//              "events": [{"time": 1, "call": "Step"}]}
//   },
//   "states": [
//     {"name": "Idle", "clip": "idle", "speed": 1,
//      "transitions": [{"to": "Run", "when": [{"bool": "Run", "is": true}]},
//                      {"to": "Rest", "exitTime": 3}]}
//   ],
//   "anyState": [{"to": "Hurt", "when": [{"trigger": "Hurt"}]}]
// }
//
// Track properties and key layouts ([time, values...], times ascending within the clip):
//   "position", "scale": [t, x, y] (z untouched) or [t, x, y, z]; "rotation": [t, zDegrees];
//   "active": [t, true|false]; "frame": [t, index]; "color": [t, r, g, b(, a)] or [t, "#rrggbb(aa)"].
// "path" is "" (the animator's object, the default) or a child path like "Body/Arm".
// Conditions: {"trigger": P}, {"bool": P, "is": true|false}, {"float": P, "greater": x} or
// {"float": P, "less": x}. A transition needs conditions, an "exitTime" (normalised time of its
// state, which needs a clip) or both; any-state transitions need conditions and do not restart
// the state they lead to when it is already playing unless "toSelf" is true.
// Keys starting with '_' are comments. Every error names the file, the JSON place and the problem.
#include <string>
#include <vector>

#include "engine/anim/anim_controller.hpp"

namespace engine {

// Parses a controller; on errors returns null and appends messages prefixed with `label`.
AnimControllerPtr parseAnimController(const std::string& name, const std::string& label, const std::string& text,
                                      std::vector<std::string>& errors);

}  // namespace engine
