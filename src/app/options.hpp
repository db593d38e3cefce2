#pragma once
// Command line of the burstrunner program.
#include <cstdint>
#include <string>
#include <vector>

namespace app {

struct Options {
    enum class Command { Play, Check, Help } command = Command::Play;
    bool headless = false;
    std::string scene;            // first scene; "" = the game's first scene
    std::int64_t frames = -1;     // -1 = until the window closes
    std::uint64_t seed = 1;
    std::string saveDir;
    std::vector<std::string> watch;  // NAME.Component.field
    std::int64_t watchEvery = 0;
    std::string inputScript;
    std::string saveState;  // written into the save folder before the first scene (from the script's header)
    std::string recordScript;
    std::string screenshot;
    std::string assets;
    bool debugMenus = false;
    bool showFrameTime = false;  // the frame-time overlay from the start (F3 toggles it)
    std::int64_t soakSeconds = 0;  // > 0: random play for this long (see soak.hpp), headless
    int width = 1280, height = 720;
};

// Returns false and fills `error` on a bad command line.
bool parseOptions(int argc, char** argv, Options& out, std::string& error);
const char* usageText();

}  // namespace app
