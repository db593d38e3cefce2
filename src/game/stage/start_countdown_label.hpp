#pragma once
// The big "3, 2, 1" over the stage while the player's start countdown runs, then GoText for
// GoSeconds, then nothing. It keeps its own copy of the countdown, started from the player's
// GameStartCountDownSec and run down by the same scaled frame time under the same conditions
// (not dead, not cleared, not started), so it stands still while the game is paused; the
// player's GameStart flag ends it whatever the copy says.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace game {

class StartCountdownLabel : public engine::Component {
public:
    engine::ObjectRef Player_root;            // the object named "Player_root" when not set
    engine::ComponentRef<engine::Text> Label;  // the Text on this object when not set
    std::string GoText = "GO!";
    float GoSeconds = 0.7f;

    void start() override;
    void update() override;

    // What the label shows for `secondsLeft` of countdown: the whole seconds rounded up.
    static std::int32_t shownSeconds(float secondsLeft);

private:
    void show(const std::string& text);

    float left_ = 0;
    float goLeft_ = 0;
    std::int32_t shown_ = -1;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace game
