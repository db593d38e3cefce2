#pragma once
// Opens URL in the system's browser. Only plain http and https links are handed on, and never
// through a shell (engine::openWebLink); anything else is refused and logged.
#include <string>

#include "engine/core/component.hpp"

namespace game {

class ClickOpenURL : public engine::Component {
public:
    std::string URL;

    void OpenURL();
};

}  // namespace game
