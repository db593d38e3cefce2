/*
 * Supplies ad requests and unit identifiers from the settings held by the world's ad service, and
 * adds a scene check that loads the settings for itself. The check goes over a list of objects and
 * collects problem lines, while the two public functions serve components that live in a world.
 */
#include "game/ads/ad_account.hpp"

#include <vector>

#include "engine/ads/ad_service.hpp"
#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_loader.hpp"
#include "game/player/scene_fault.hpp"

namespace game::ad_account {
namespace {

constexpr const char* kUnits[] = {kBanner, kInterstitial, kContinueVideo, kStageClearVideo, kFreeCoinsVideo};
constexpr const char* kAdComponents[] = {"ADController", "InterstitialAdController", "ContinueRewardVideoController",
                                         "StageClearRewardVideoController", "RewardVideoController"};

// `burstrunner check`: a file that uses adverts needs an account that names every unit.
void checkAccount(const std::string& label, const std::vector<engine::GameObject*>& objects,
                  std::vector<std::string>& problems) {
    bool usesAds = false;
    for (const engine::GameObject* go : objects) {
        for (const char* type : kAdComponents) usesAds = usesAds || go->getComponentByTypeName(type);
    }
    // Objects without an advert component need no account, so the settings are not even loaded.
    if (!usesAds) return;
    std::vector<std::string> found;
    // Whatever load adds to this list gets the same label prefix at the end as the missing units
    // found below.
    engine::AdSettings s = engine::AdSettings::load(found);
    for (const char* unit : kUnits) {
        if (s.adUnit(unit).empty()) found.push_back(std::string(engine::AdSettings::kPath) + ": /adUnits/" + unit + ": missing");
    }
    if (s.testDevice.empty()) found.push_back(std::string(engine::AdSettings::kPath) + ": /testDevice: missing");
    for (auto& f : found) problems.push_back(label + ": adverts: " + f);
}

// The comma expression calls addSceneCheck while statics are initialised and leaves true as the
// value.
const bool registered = (engine::addSceneCheck(&checkAccount), true);

}  // namespace

engine::AdRequest testRequest(const engine::Component& asker) {
    const engine::AdSettings& s = engine::AdService::ensure(asker.world()).settings();
    return engine::AdRequest::Builder()
        .addTestDevice(engine::AdRequest::kTestDeviceSimulator)
        .addTestDevice(s.testDevice)
        .build();
}

const std::string& adUnitId(const engine::Component& asker, const char* unit) {
    const std::string& id = engine::AdService::ensure(asker.world()).settings().adUnit(unit);
    if (id.empty()) {
        // The step name is built from the asker's type, as in ADController.adUnit, and the empty
        // identifier is still returned.
        reportSceneFault(asker, (asker.type().name + ".adUnit").c_str(),
                         std::string("no ad unit \"") + unit + "\" in " + engine::AdSettings::kPath);
    }
    return id;
}

}  // namespace game::ad_account
