/*
 * Gives animation properties their printable names and finds states and parameters by name in a
 * loaded controller.
 */
#include "engine/anim/anim_controller.hpp"

namespace engine {

const char* animPropertyName(AnimProperty p) {
    switch (p) {
        case AnimProperty::Position: return "position";
        case AnimProperty::Scale: return "scale";
        case AnimProperty::Rotation: return "rotation";
        case AnimProperty::Active: return "active";
        case AnimProperty::Frame: return "frame";
        case AnimProperty::Color: return "color";
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new property is not listed.
    return "property";
}

// The first match wins; -1 means no such state, so test the result before indexing.
int AnimController::findState(const std::string& stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimController::findParam(const std::string& paramName) const {
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (params[i].name == paramName) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace engine
