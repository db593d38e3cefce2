#pragma once
// Input scripts: text that drives the on-screen widgets of a headless run, frame by frame, and
// the format a played session is recorded in (so a recording replays frame for frame).
//
//   burstrunner-input 1 scene=Stage001 seed=1 save=Stage001.save.json
//   # comments start with '#', at the start of a line or after a blank
//   120 down ButtonRight        hold the button from frame 120 ...
//   180 up ButtonRight          ... release it (no click: the finger slid off)
//   200 click ButtonJump        a tap: down, up and click in one frame (releases it if held)
//   300 set 0.75 GameVolumeSlider   a slider's value or a scroll view's position
//   310 begindrag StageScrollView / 330 enddrag StageScrollView
//   400 back                    the device back key
//
// The header gives the format version (1) and, optionally, the scene the run starts in, the
// seed of its random source and a save state (a file beside the script, see app/save_state.hpp)
// that the run writes into the save folder before the scene loads. Frame 1 is the first frame of the run. Object names run to the
// end of the line and may hold blanks; the first active object with that name is meant.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/input_event.hpp"

namespace engine {

struct InputScriptLine {
    std::int64_t frame = 0;
    int line = 0;  // in the file, from 1
    InputEvent event;
};

struct InputScript {
    static constexpr int kVersion = 1;
    std::string path;
    std::string scene;  // "" = not given
    bool hasSeed = false;
    std::uint64_t seed = 0;
    std::string saveState;  // "" = none; otherwise the path as written, relative to the script's folder
    std::vector<InputScriptLine> lines;  // by frame; lines of one frame in file order
};

// Longest script read: hours of recorded play are a few megabytes; an endless or huge file
// (a device, a runaway pipe) is refused instead of filling memory.
inline constexpr std::size_t kMaxInputScriptBytes = std::size_t{32} << 20;

// Appends "PATH:LINE: what" for each malformed line; returns true when there were none.
bool parseInputScript(const std::string& path, const std::string& text, InputScript& out,
                      std::vector<std::string>& errors);
bool loadInputScript(const std::string& path, InputScript& out, std::vector<std::string>& errors);

std::string formatInputHeader(const std::string& scene, std::uint64_t seed, const std::string& saveState = "");
// The save state's path as a program would open it: relative to the script's folder.
std::string saveStatePath(const InputScript& script);
// One line, without the newline. A name that a line cannot hold gives "".
std::string formatInputLine(std::int64_t frame, const InputEvent& e);
// Whether a script line can name this object (no line breaks, no " #", no blanks at the ends).
bool isScriptableName(const std::string& name);

}  // namespace engine
