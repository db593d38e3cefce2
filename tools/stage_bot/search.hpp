#pragma once
// The search for a route. The game is deterministic and headless runs have no threads, so every
// node of the search is a live process holding a whole stage run at that moment: a node is
// extended by forking it and playing one macro action in the child. A coordinator process (no
// game in it) keeps the open nodes, asks them for children over a Unix socket, and always grows
// the most promising ones: best-first on time spent plus the walking distance left, with
// damage, deaths and missed kills as costs. A death or a dead end simply leaves the node's
// branch behind, so the search backs off to earlier choices on its own.
#include <string>

#include "sim.hpp"

namespace stage_bot {

enum class Profile { Sharp, NewPlayer };

struct SearchOptions {
    SimOptions sim;
    Profile profile = Profile::Sharp;
    std::string routePath;    // where the route is written
    std::string routeHeader;  // its first line
    double timeLimit = 120;   // seconds of solving
    int jobs = 8;             // nodes grown at once
    bool verbose = false;
};

struct SearchResult {
    bool cleared = false;
    Report best;           // the clear, or the furthest run when there is none
    double seconds = 0;    // solving time
    long expansions = 0;
};

SearchResult solve(const SearchOptions& o);

const char* profileName(Profile p);

}  // namespace stage_bot
