#pragma once
#include <functional>
#include <string>

#include "app/options.hpp"

namespace engine {
class World;
}

namespace app {

// The scene the game starts in when none is named.
std::string firstScene();

// Runs the game with no window at a fixed 60 Hz frame. Prints watch samples and a one-line
// summary to stdout. Returns the process exit status.
int runHeadless(const Options& options);

// Shared by the windowed and headless runs: applies the seed, the save folder and the first
// scene to a fresh world. Returns false (after printing why) when the scene cannot be loaded.
bool prepareWorld(engine::World& world, const Options& options);

// "summary: frames=600 objects=42 scene=Stage001 ..."
std::string summaryLine(const engine::World& world, long long frames);

}  // namespace app
