#pragma once
// The tap area of a story-dialog panel (a button covering the whole panel): a tap while the
// current page's line is still being revealed shows the whole line at once; a tap on a line
// already shown goes to the next page, or closes the panel after the last one.
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/story/dialog_system.hpp"

namespace game {

class DialogTapArea : public engine::Component {
public:
    engine::ComponentRef<DialogSystem> Panel;

    void Tap();
};

}  // namespace game
