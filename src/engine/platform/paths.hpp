#pragma once
// Per-user folders. The save folder is, in order: the one set by --save-dir, the environment
// variable BURSTRUNNER_SAVE_DIR, or the platform's per-user data folder for the app.
#include <string>

namespace engine {

void setSaveDirOverride(const std::string& dir);
// Creates the folder if needed; "" if no folder can be found or made.
std::string saveDir();
// Where things worth keeping between runs but safe to lose go (baked sprites): the environment
// variable BURSTRUNNER_CACHE_DIR, else "cache" in the save folder. Created if needed; "" if none.
std::string cacheDir();

}  // namespace engine
