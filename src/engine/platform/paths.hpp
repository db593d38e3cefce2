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

// Makes what was written to the save folder last beyond this run. Files there are already on
// disk on the desktop; in a browser the folder lives in memory and is copied to the page's
// storage here, after the write it follows has finished.
void persistSavedFiles();

// The assets folder that comes with the program itself (beside it, or in ../share/burstrunner
// of an installed copy); "" if there is none.
std::string programAssetDir();

}  // namespace engine
