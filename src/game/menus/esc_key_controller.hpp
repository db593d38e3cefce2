#pragma once
// What the device back key (escape) does on a screen, by Type, read at each press:
//   0  in a stage: pause, but only once the start countdown is over and while the player is
//      neither dead nor through the goal (Player_root's PlayerController.Pause);
//   1  load SceneName at once, without a fade;
//   2  show the exit panel ExitGameUI and stop the game behind it (time scale 0).
// Another press while paused or while the panel shows repeats the action; leaving is through
// the panel's own buttons (CloseExitGameUI, ExitGame) or the pause screen's.
// In a stage (Type 0) the game going to the background (focus lost, window hidden) pauses the
// same way, unless something has already stopped the game (pause, fail window, dialog), so the
// stage timer stands still while the player is away and the pause window greets the return.
#include <cstdint>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace game {

class EscKeyController : public engine::Component {
public:
    engine::ObjectRef ExitGameUI;
    std::int32_t Type = 0;
    std::string SceneName;     // for Type 1
    engine::ObjectRef Player_root;  // for Type 0

    void update() override;
    void CloseExitGameUI();
    void ExitGame();

    // The back key's action now, as if it had just been pressed.
    void backKey();
    // What going to the background does here.
    void focusLost();
};

}  // namespace game
