#pragma once
// Opens and closes one panel of a menu screen (settings, exit question, debug tools) from
// buttons: Open shows Panel, Close hides it. The panel itself decides nothing else.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class PanelSwitch : public engine::Component {
public:
    engine::ObjectRef Panel;

    void Open();
    void Close();
};

}  // namespace game
