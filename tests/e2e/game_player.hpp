#pragma once
// A player of the real game inside the test process: the world is set up as `burstrunner
// --headless` sets it up (app::prepareWorld, seed 1, the save folder given), runs at the same
// fixed 60 Hz frame, and is played through the input module only: buttons are tapped by name
// once they are shown, and a stage's route is fed frame for frame from the frame the stage
// became active, as it would be in a run that started in the stage. Adverts that cover the game
// are closed with their close button as soon as it is offered, and story dialogs are read page
// by page; while either holds the game still, the route's later lines wait with it.
//
// Whatever goes wrong (a button that never shows, a line that names nothing, an error logged)
// is kept in problems(), with the frame and the scene, so a test can report it and stop.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/save_state.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input_script.hpp"
#include "engine/input/input_system.hpp"

namespace e2e {

class GamePlayer {
public:
    // `scene` "" starts where the program starts (the logo page); `saveState` "" writes none.
    explicit GamePlayer(const std::string& saveDir, const std::string& scene = "", const std::string& saveState = "");
    ~GamePlayer();
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;

    engine::World& world() { return world_; }
    std::int64_t frame() const { return world_.time().frameCount; }
    const std::string& scene() const { return world_.activeSceneName(); }

    // One frame, with the lines due in it.
    void step();
    // Frames until `done` holds (false after `limit` frames of play, frames held by an advert or
    // a dialog not counted, noted as a problem naming `what`).
    bool stepUntil(const std::function<bool()>& done, int limit, const std::string& what);
    void stepFrames(int n);

    // Whether the object and all its parents are shown.
    bool shown(const std::string& name) const;
    // Waits until the button is shown, then taps it (down, up and click in one frame).
    bool tap(const std::string& name, int waitLimit = 600);
    // Waits for the scene to be the active one.
    bool reach(const std::string& sceneName, int limit = 600);

    // Queues the route's lines: its frame k is played in frame `sceneStart` + k, `sceneStart` being
    // the frame in which its scene loaded (a run that starts in the scene loads it before frame 1).
    void playRoute(const engine::InputScript& route, std::int64_t sceneStart);
    std::size_t linesLeft() const { return queue_.size() - next_; }

    int advertsClosed() const { return advertsClosed_; }
    int dialogsRead() const { return dialogsRead_; }
    int pagesTapped() const { return pagesTapped_; }
    // Frames in which an advert or a dialog held the game still and the queued lines waited.
    std::int64_t framesHeld() const { return framesHeld_; }
    const std::vector<std::string>& problems() const { return problems_; }
    void problem(const std::string& what);
    // Error lines logged so far.
    std::vector<std::string> errorsLogged() const;

private:
    void queue(engine::InputScriptLine line);
    void closeAdvert();
    void readDialog();
    bool holdsTheGame() const;

    engine::LogCapture log_;
    engine::World world_;
    engine::InputSystem* input_ = nullptr;
    std::vector<engine::InputScriptLine> queue_;  // by frame
    std::size_t next_ = 0;
    int advertsClosed_ = 0;
    std::int64_t advertCloseQueued_ = -1;
    int dialogsRead_ = 0;
    int pagesTapped_ = 0;
    std::int64_t framesHeld_ = 0;
    bool dialogOpen_ = false;
    std::int64_t pageTapQueued_ = -1;
    std::vector<std::string> problems_;
};

}  // namespace e2e
