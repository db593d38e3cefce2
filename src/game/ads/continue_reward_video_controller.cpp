/*
 * Runs the continue offer: it shows the text for the current reward level, passes video operations
 * and events to the shared reward_video functions, and strengthens the player when the reward
 * event comes. awake fetches the video and the objects, start subscribes, and onDisable, Clear and
 * Destroy each unsubscribe. The level that counts is the GameManager's; the field here is a copy
 * taken before each use. Text and boost are chosen by the same row lookup, so the offer matches
 * the effect while the level stays the same.
 */
#include "game/ads/continue_reward_video_controller.hpp"

#include <algorithm>
#include <climits>

#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/ads/ad_account.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {
namespace {

// One row per reward level; the last serves every level above it. Each raise is that many
// upgrade levels' worth of the statistic (20 HP, 0.1 damage, 0.04 s of hurt time, 0.1 s of
// invincibility, 0.2 speed per level).
struct ContinueBoost {
    // applyBoost adds maxHP, bulletDamage, invincibleTime and speed to the player, subtracts
    // hurtTimeCut, and writes the charges over the player's count.
    float maxHP;
    float bulletDamage;
    float hurtTimeCut;
    float invincibleTime;
    float speed;
    std::int32_t extraEnergyBurstCharges;
};
constexpr ContinueBoost kBoosts[] = {
    {20, 0.1f, 0.04f, 0.1f, 0.2f, 1},   // worth 1 level
    {60, 0.3f, 0.12f, 0.3f, 0.6f, 2},   // 3 levels
    {100, 0.5f, 0.2f, 0.5f, 1.0f, 3},   // 5 levels
    {200, 1.0f, 0.4f, 1.0f, 2.0f, 5},   // 10 levels
};
// Index of the last row, 3 for the four rows above. It follows the table when rows are added, but
// kOfferTexts then needs a matching row.
constexpr int kTopRow = static_cast<int>(sizeof kBoosts / sizeof kBoosts[0]) - 1;

// No boost passes a statistic's value at upgrade level 10.
constexpr float kMaxHPBound = 300;
constexpr float kBulletDamageBound = 2;
// A lower limit, unlike its neighbours, because a boost shortens the hurt time.
constexpr float kHurtTimeFloor = 0.1f;
constexpr float kInvincibleTimeBound = 2;
constexpr float kSpeedBound = 12;

// Levels 0 to 3 map to themselves, 7 gives row 3 and a negative level gives row 0, so the result
// is always a valid index.
int rowFor(std::int32_t level) { return std::clamp<std::int32_t>(level, 0, kTopRow); }

// With a bound of 300, 100 raised by 20 gives 120 and 290 raised by 20 gives 300. A value already
// above the bound comes back as the bound.
float raisedTo(float value, float raise, float bound) { return value + raise <= bound ? value + raise : bound; }

// Rows run in step with kBoosts and columns are the language number; a change to a boost's size
// needs the same change in both texts.
const char* const kOfferTexts[][2] = {
    {"Watch the video, the Basic Ability is all improved LV1, and get extra Energy Burst 1 time!",
     "觀看影片，基本能力全部提升LV1，並獲得額外的能量衝擊1次！"},
    {"Watch the video, the Basic Ability is all improved LV3, and get extra Energy Burst 2 time!",
     "觀看影片，基本能力全部提升LV3，並獲得額外的能量衝擊2次！"},
    {"Watch the video, the Basic Ability is all improved LV5, and get extra Energy Burst 3 time!",
     "觀看影片，基本能力全部提升LV5，並獲得額外的能量衝擊3次！"},
    {"Watch the video, the Basic Ability is all improved to LV10, and get extra Energy Burst 5 times!",
     "觀看影片，基本能力全部提升至 LV10，並獲得額外能量衝擊5次！"},
};

}  // namespace

const char* continueOfferText(std::int32_t videoRewardLevel, std::int32_t language) {
    // The language is used directly as a column index, so other values must be turned away first.
    if (language != 0 && language != 1) return nullptr;
    return kOfferTexts[rowFor(videoRewardLevel)][language];
}

RewardVideoParts ContinueRewardVideoController::parts() {
    return RewardVideoParts{*this, ad_account::kContinueVideo, rewardBasedVideo, RewardInfoWindow, VideoNotLoadWindow,
                            RewardVideoLogText, OKButton, "OKButton"};
}

void ContinueRewardVideoController::awake() {
    // start subscribes through this pointer, so it has to be set here.
    rewardBasedVideo = reward_video::shared(*this);
    if (!gameManager) gameManager = world().find("GameManager");
    // A template placed in a stage cannot name the stage's player; the player's name can.
    if (!PlayerControllerObject) PlayerControllerObject = world().find("Player_root");
}

void ContinueRewardVideoController::start() { reward_video::listen(*this, rewardBasedVideo); }

void ContinueRewardVideoController::onDisable() { reward_video::stopListening(*this, rewardBasedVideo); }

void ContinueRewardVideoController::Clear() { reward_video::stopListening(*this, rewardBasedVideo); }

void ContinueRewardVideoController::Destroy() { reward_video::stopListening(*this, rewardBasedVideo); }

void ContinueRewardVideoController::RequestRewardedVideo() { reward_video::request(parts()); }

void ContinueRewardVideoController::ShowRewardBasedAd() { reward_video::show(parts()); }

void ContinueRewardVideoController::ResetMessage() { reward_video::resetMessage(parts()); }

void ContinueRewardVideoController::ShowInfoWindow() {
    // Text first, so the window does not open with the offer of an earlier level. If the
    // GameManager is missing the window still opens, with its label unchanged.
    UpdateRewardInfoText();
    reward_video::setShown(*this, "ContinueRewardVideoController.ShowInfoWindow", RewardInfoWindow, "RewardInfoWindow",
                           true);
}

void ContinueRewardVideoController::UpdateRewardInfoText() {
    const char* step = "ContinueRewardVideoController.UpdateRewardInfoText";
    GameManager* gm = reward_video::gameState(*this, gameManager, step);
    if (!gm) return;
    VideoRewardLevel = gm->VideoRewardLevel;
    if (const char* text = continueOfferText(VideoRewardLevel, gm->Language)) {
        reward_video::setLabel(*this, step, RewardInfoText, "RewardInfoText", text);
    }
}

// Uses the level as it stood before this video, then raises it for the next one: at level 1 the
// player gets row 1, up to 60 more maximum HP and 2 charges, and the game state goes to 2. Without
// a GameManager nothing is granted; without a player the fault is reported, yet the window opens
// and the level rises.
void ContinueRewardVideoController::applyBoost() {
    const char* step = "ContinueRewardVideoController.HandleRewardBasedVideoRewarded";
    GameManager* gm = reward_video::gameState(*this, gameManager, step);
    if (!gm) return;
    VideoRewardLevel = gm->VideoRewardLevel;
    engine::GameObject* playerObject = PlayerControllerObject.get();
    auto* player = playerObject ? playerObject->getComponent<PlayerController>() : nullptr;
    if (!player) {
        reportSceneFault(*this, step, "\"PlayerControllerObject\" is missing or has no PlayerController");
    } else {
        const ContinueBoost& b = kBoosts[rowFor(VideoRewardLevel)];
        player->MAXHP = raisedTo(player->MAXHP, b.maxHP, kMaxHPBound);
        // Comes after the raise, so the refill reaches the new maximum.
        player->HP = player->MAXHP;
        player->BulletDamage = raisedTo(player->BulletDamage, b.bulletDamage, kBulletDamageBound);
        // Cut instead of raised: at row 2, 1.0 becomes 0.8, while 0.25 would fall to 0.05 and is
        // held at 0.1.
        player->isHurtTimer =
            player->isHurtTimer - b.hurtTimeCut >= kHurtTimeFloor ? player->isHurtTimer - b.hurtTimeCut : kHurtTimeFloor;
        player->isInvincibleTimer = raisedTo(player->isInvincibleTimer, b.invincibleTime, kInvincibleTimeBound);
        player->speed = raisedTo(player->speed, b.speed, kSpeedBound);
        // Assigned, not added, so charges left from an earlier video do not pile up.
        player->ExtraEnergyBurstChance = b.extraEnergyBurstCharges;
    }
    reward_video::setShown(*this, step, RewardedWindow, "RewardedWindow", true);
    // Stops at INT32_MAX, since signed overflow is undefined.
    if (gm->VideoRewardLevel < INT32_MAX) ++gm->VideoRewardLevel;
    reward_video::setShown(*this, step, LoadADButton, "LoadADButton", true);
}

void ContinueRewardVideoController::HandleRewardBasedVideoLoaded(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::loaded(parts());
}

void ContinueRewardVideoController::HandleRewardBasedVideoFailedToLoad(engine::Ad&,
                                                                       const engine::AdFailedToLoadEventArgs& args) {
    reward_video::failedToLoad(parts(), args.message);
}

void ContinueRewardVideoController::HandleRewardBasedVideoOpened(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::opened(parts());
}

void ContinueRewardVideoController::HandleRewardBasedVideoStarted(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::started(parts());
}

void ContinueRewardVideoController::HandleRewardBasedVideoClosed(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::closed(parts());
}

void ContinueRewardVideoController::HandleRewardBasedVideoRewarded(engine::Ad&, const engine::Reward& args) {
    // This sets the label and writes the log; the reward's amount has no part in the boost, whose
    // row depends on the level alone.
    reward_video::rewarded(parts(), args);
    applyBoost();
}

void ContinueRewardVideoController::HandleRewardBasedVideoLeftApplication(engine::Ad&, const engine::AdEventArgs&) {
    reward_video::leftApplication(parts());
}

namespace {
// The advert check in ad_account.cpp finds this component by its registered name, so both strings
// must change together.
const auto reg = engine::registerComponent<ContinueRewardVideoController>("ContinueRewardVideoController")
                     .field<&ContinueRewardVideoController::RewardInfoText>("RewardInfoText")
                     .field<&ContinueRewardVideoController::VideoRewardLevel>("VideoRewardLevel")
                     .field<&ContinueRewardVideoController::PlayerControllerObject>("PlayerControllerObject")
                     .field<&ContinueRewardVideoController::gameManager>("gameManager")
                     .field<&ContinueRewardVideoController::OKButton>("OKButton")
                     .field<&ContinueRewardVideoController::LoadADButton>("LoadADButton")
                     .field<&ContinueRewardVideoController::RewardInfoWindow>("RewardInfoWindow")
                     .field<&ContinueRewardVideoController::RewardedWindow>("RewardedWindow")
                     .field<&ContinueRewardVideoController::VideoNotLoadWindow>("VideoNotLoadWindow")
                     .field<&ContinueRewardVideoController::RewardVideoLogText>("RewardVideoLogText")
                     .op<&ContinueRewardVideoController::RequestRewardedVideo>("RequestRewardedVideo")
                     .op<&ContinueRewardVideoController::ShowRewardBasedAd>("ShowRewardBasedAd")
                     .op<&ContinueRewardVideoController::ResetMessage>("ResetMessage")
                     .op<&ContinueRewardVideoController::Destroy>("Destroy")
                     .op<&ContinueRewardVideoController::ShowInfoWindow>("ShowInfoWindow")
                     .op<&ContinueRewardVideoController::UpdateRewardInfoText>("UpdateRewardInfoText")
                     .op<&ContinueRewardVideoController::Clear>("Clear");
}  // namespace

}  // namespace game
