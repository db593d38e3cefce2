#pragma once
// The game's advertising account in config/ads.json: five ad units by name and one test device.
#include <string>

#include "engine/ads/ad_request.hpp"

namespace engine {
class Component;
}

namespace game::ad_account {

constexpr const char* kBanner = "banner";
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kContinueVideo = "continueVideo";
constexpr const char* kStageClearVideo = "stageClearVideo";
constexpr const char* kFreeCoinsVideo = "freeCoinsVideo";

// A request naming the two test devices: the simulator constant and the account's device.
engine::AdRequest testRequest(const engine::Component& asker);

// The identifier of a unit. A unit missing from the file is reported once, naming the asker,
// and gives "" (the network then fails the load with its own message).
const std::string& adUnitId(const engine::Component& asker, const char* unit);

}  // namespace game::ad_account
