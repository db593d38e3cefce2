/*
 * Holds the behaviour that reward video controllers share, as free functions over a
 * RewardVideoParts bundle that carries the owner, the video and the scene references. request and
 * show drive the video, while loaded through leftApplication answer its events by updating the
 * status label and the log, and some of them the windows and the watch button. Scene objects are
 * reached through setShown, setLabel and gameState, which report a missing reference as a scene
 * fault and carry on.
 */
#include "game/ads/reward_video.hpp"

#include <charconv>
#include <cmath>

#include "engine/core/component.hpp"
#include "engine/core/component_type.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/number_text.hpp"
#include "engine/core/world.hpp"
#include "game/ads/ad_account.hpp"
#include "game/player/scene_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game::reward_video {
namespace {

// Gives, for example, ContinueRewardVideoController.ShowRewardBasedAd, the name a scene fault is
// reported under.
std::string stepName(const RewardVideoParts& p, const char* op) { return p.owner.type().name + "." + op; }

void status(const RewardVideoParts& p, const char* op, const std::string& line) {
    // The temporary string lives until the end of the full expression, so the c_str pointer holds
    // for the whole call.
    setLabel(p.owner, stepName(p, op).c_str(), p.RewardVideoLogText, "RewardVideoLogText", line);
}

void shownOrFault(const RewardVideoParts& p, const char* op, const engine::ObjectRef& object, const char* field, bool shown) {
    setShown(p.owner, stepName(p, op).c_str(), object, field, shown);
}

}  // namespace

engine::RewardBasedVideoAd* shared(engine::Component& owner) {
    // Null for an owner without a world; stopListening, request and show all check for it.
    return owner.hasWorld() ? &engine::RewardBasedVideoAd::instance(owner.world()) : nullptr;
}

void stopListening(const engine::Component& controller, engine::RewardBasedVideoAd* video) {
    if (video) video->removeListener(controller);
}

void request(const RewardVideoParts& p) {
    if (!p.video) return;
    p.video->loadAd(ad_account::testRequest(p.owner), ad_account::adUnitId(p.owner, p.adUnit));
}

void show(const RewardVideoParts& p) {
    // A loaded video is played at once. Otherwise the notice opens and a new load starts, so a
    // later try can succeed.
    if (p.video && p.video->isLoaded()) {
        p.video->show();
        return;
    }
    shownOrFault(p, "ShowRewardBasedAd", p.VideoNotLoadWindow, "VideoNotLoadWindow", true);
    request(p);
}

void resetMessage(const RewardVideoParts& p) {
    status(p, "ResetMessage", "");
    // The watch button is hidden only when no video is ready; with a loaded one it stays as it is.
    if (!p.video || !p.video->isLoaded()) shownOrFault(p, "ResetMessage", p.watchButton, p.watchButtonField, false);
}

void loaded(const RewardVideoParts& p) {
    const char* op = "HandleRewardBasedVideoLoaded";
    status(p, op, "Loaded");
    engine::logDebug("HandleRewardBasedVideoLoaded event received");
    shownOrFault(p, op, p.watchButton, p.watchButtonField, true);
}

void failedToLoad(const RewardVideoParts& p, const std::string& message) {
    const char* op = "HandleRewardBasedVideoFailedToLoad";
    status(p, op, "FailedToLoad:" + message);
    engine::logDebug("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    // The offer gives way to the notice, so the two windows are not left open together.
    shownOrFault(p, op, p.RewardInfoWindow, "RewardInfoWindow", false);
    shownOrFault(p, op, p.VideoNotLoadWindow, "VideoNotLoadWindow", true);
}

void opened(const RewardVideoParts& p) {
    status(p, "HandleRewardBasedVideoOpened", "Opened");
    engine::logDebug("HandleRewardBasedVideoOpened event received");
}

void started(const RewardVideoParts& p) {
    const char* op = "HandleRewardBasedVideoStarted";
    status(p, op, "Started");
    engine::logDebug("HandleRewardBasedVideoStarted event received");
    shownOrFault(p, op, p.RewardInfoWindow, "RewardInfoWindow", false);
    // Of the functions here, only loaded shows this button again.
    shownOrFault(p, op, p.watchButton, p.watchButtonField, false);
}

void closed(const RewardVideoParts& p) {
    status(p, "HandleRewardBasedVideoClosed", "Closed");
    engine::logDebug("HandleRewardBasedVideoClosed event received");
}

void rewarded(const RewardVideoParts& p, const engine::Reward& reward) {
    // Status and log only; granting the reward is left to the controller that calls this.
    status(p, "HandleRewardBasedVideoRewarded", "Rewarded");
    engine::logDebug("HandleRewardBasedVideoRewarded event received for " + plainDecimal(reward.amount) + " " + reward.type);
}

void leftApplication(const RewardVideoParts& p) {
    status(p, "HandleRewardBasedVideoLeftApplication", "LeftApplication");
    engine::logDebug("HandleRewardBasedVideoLeftApplication event received");
}

void setShown(const engine::Component& owner, const char* step, const engine::ObjectRef& object, const char* field,
              bool shown) {
    if (engine::GameObject* go = object.get()) {
        go->setActive(shown);
    } else {
        reportSceneFault(owner, step, std::string("the reference \"") + field + "\" is missing");
    }
}

void setLabel(const engine::Component& owner, const char* step, const engine::ComponentRef<engine::Text>& label,
              const char* field, const std::string& text) {
    if (engine::Text* t = label.get()) {
        t->text = text;
    } else {
        reportSceneFault(owner, step, std::string("the text label \"") + field + "\" is missing");
    }
}

GameManager* gameState(const engine::Component& owner, engine::ObjectRef& gameManager, const char* step) {
    // An empty reference is looked up by name and kept through the reference parameter, so later
    // calls can skip the search. A reference that is already set is not replaced, even when its
    // object has no GameManager.
    if (!gameManager && owner.hasWorld()) gameManager = owner.world().find("GameManager");
    GameManager* gm = gameManager ? gameManager->getComponent<GameManager>() : nullptr;
    if (!gm) reportSceneFault(owner, step, "no object named \"GameManager\" with a GameManager");
    return gm;
}

std::string plainDecimal(double value) { return engine::plainDecimalText(value); }

}  // namespace game::reward_video
