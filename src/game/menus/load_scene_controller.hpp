#pragma once
// Loads its scene at once, with no fade; for buttons and animation events of any screen. The
// call restores the time scale first.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class LoadSceneController : public engine::Component {
public:
    std::string LoadSceneName;  // scene to load

    void LoadScene();
};

}  // namespace game
