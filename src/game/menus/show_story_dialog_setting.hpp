#pragma once
// The story-dialog switch (on the toggle's object): on exactly while ShowStoryDialog of the
// game state is 1; a change writes 1 or 0 there (saved with the next Save).
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/toggle.hpp"

namespace game {

class ShowStoryDialogSetting : public engine::Component {
public:
    void start() override;
    void ChangeSetting();

private:
    engine::ComponentRef<engine::Toggle> ToggleObject;
    engine::ObjectRef GameManagerObject;
};

}  // namespace game
