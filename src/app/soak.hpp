#pragma once
// The soak run: random play for a set time, headless, to find what only long play shows
// (crashes, sanitizer reports, errors logged, memory that keeps growing).
#include "app/options.hpp"

namespace app {

// Plays from the first scene for options.soakSeconds of wall time: random taps, holds and
// slides on the visible widgets, random bound keys and back presses, at the fixed 60 Hz frame.
// Scenes change through the game's own buttons; a scene that keeps the player longer than a
// few minutes of game time is left for the least visited one, so every scene gets played.
// Prints a progress line every minute and a last "soak: done" line. Exit status 0 when no
// error was logged, 1 otherwise, 2 when a scene cannot be loaded.
int runSoak(const Options& options);

}  // namespace app
