#pragma once
// The advertising account and the simulated network, from assets/config/ads.json:
//
//   {"adUnits": {"banner": "sim-app-7d3f21/banner", ...},
//    "testDevice": "5a1c0e9b7f3d42a8b6e0c4d2f8a1b3c5",
//    "simulatedNetwork": {"fillRate": 1, "latencySeconds": 1, "latencyJitterSeconds": 0.5,
//                         "errorRate": 0, "noFillMessage": "No fill", "errorMessage": "Network Error",
//                         "videoSeconds": 5, "interstitialCloseSeconds": 2,
//                         "rewardType": "coins", "rewardAmount": 10}}
//
// Ad unit names are the game's own; the engine only looks them up. A bad value is reported with
// the file and the place, and its default is used.
#include <map>
#include <string>
#include <vector>

namespace engine {

struct SimulatedNetworkSettings {
    float fillRate = 1;              // share of loads that find an advert, 0 to 1
    float latencySeconds = 1;        // real seconds from a request to its outcome
    float latencyJitterSeconds = 0;  // up to this much longer, drawn per request
    float errorRate = 0;             // share of loads that fail with errorMessage, 0 to 1
    std::string noFillMessage = "No fill";
    std::string errorMessage = "Network Error";
    float videoSeconds = 5;              // a rewarded video pays when watched this long
    float interstitialCloseSeconds = 2;  // an interstitial can be closed after this long
    std::string rewardType = "coins";
    double rewardAmount = 10;
};

struct AdSettings {
    static constexpr const char* kPath = "config/ads.json";

    std::map<std::string, std::string> adUnits;  // the game's name -> ad unit identifier
    std::string testDevice;
    SimulatedNetworkSettings simulator;

    // The identifier for a name, or "" when the file has none.
    const std::string& adUnit(const std::string& name) const;

    // Parses `text` (read from `label`); appends "label: /place: what" for each problem.
    static AdSettings parse(const std::string& label, const std::string& text, std::vector<std::string>& problems);
    // assets/config/ads.json; a missing file gives defaults, no ad units and one problem.
    static AdSettings load(std::vector<std::string>& problems);
};

}  // namespace engine
