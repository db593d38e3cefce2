#pragma once
// Loads its scene at once, with no fade (skipping a cut scene or an intro). The press restores
// the time scale first.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class SkipButton : public engine::Component {
public:
    std::string StageName;  // scene to load

    void LoadScene();
};

}  // namespace game
