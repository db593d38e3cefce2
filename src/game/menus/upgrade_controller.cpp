/*
 * Keeps one upgrade entry in step with the game state and carries out its purchase. Each update
 * copies the coins and the level from GameManager, refreshes the labels, swaps the buttons at the
 * maximum and looks up the price. Upgrade relies on the PlayerCoins and NeedCoins left by the last
 * update, then writes coins and level back to GameManager and saves. kKinds links ObjectIndex to
 * the level field and its limit for both paths.
 */
#include "game/menus/upgrade_controller.hpp"

#include <string>

#include "engine/audio/audio_source.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {
namespace {

// A pointer to member lets the same code read and raise any of the levels. With threshold 0 one
// purchase is possible: level 0 becomes 1, and 1 > 0 then counts as the maximum.
struct UpgradeKind {
    std::int32_t GameManager::*level;
    std::int32_t threshold;
};

// Indices 7 and 8 are sprint and back jump: not the order in which GameManager saves them.
const UpgradeKind kKinds[] = {
    {&GameManager::PlayerMaxHPLV, 9},           {&GameManager::PlayerATKLV, 9},
    {&GameManager::PlayerHurtTimeLV, 9},        {&GameManager::PlayerInvincibleTimeLV, 9},
    {&GameManager::PlayerSpeedLV, 9},           {&GameManager::PlayerDoubleJumpSkillLV, 0},
    {&GameManager::PlayerSprintSkillLV, 0},     {&GameManager::PlayerBackJumpSkillLV, 0},
    {&GameManager::PlayerAutoShootSkillLV, 0},  {&GameManager::PlayerEnergyBurstSkillLV, 2},
};
// Taken from the table, so a new row widens the range kindOf accepts; the fault messages spell out
// "1 to 10" by hand.
constexpr std::int32_t kKindCount = static_cast<std::int32_t>(sizeof(kKinds) / sizeof(kKinds[0]));

// ObjectIndex counts from 1: 1 gives kKinds[0], 10 gives kKinds[9], while 0 and 11 give null.
const UpgradeKind* kindOf(std::int32_t objectIndex) {
    return objectIndex >= 1 && objectIndex <= kKindCount ? &kKinds[objectIndex - 1] : nullptr;
}

// update calls this every frame at the maximum level, so setActive is called only when the state
// really changes. An empty reference is skipped without a report.
void setShown(engine::ObjectRef& ref, bool on) {
    if (engine::GameObject* go = ref.get(); go && go->activeSelf() != on) go->setActive(on);
}

}  // namespace

// The pointer leads into `gm` itself, so writing through it changes the game state directly. It is
// valid only as long as `gm` lives, which is why callers fetch it anew each time.
std::int32_t* UpgradeController::levelField(GameManager& gm, std::int32_t objectIndex) {
    const UpgradeKind* k = kindOf(objectIndex);
    return k ? &(gm.*(k->level)) : nullptr;
}

std::int32_t UpgradeController::threshold(std::int32_t objectIndex) {
    const UpgradeKind* k = kindOf(objectIndex);
    return k ? k->threshold : -1;
}

// The notice is looked up by name once, so it must be active when this entry is created.
void UpgradeController::awake() {
    engine::GameObject* notice = world().find("NoEnoughCoins");
    NoEnoughCoinsAnimator = notice ? notice->getComponent<engine::Animator>() : nullptr;
    if (!NoEnoughCoinsAnimator) reportMenuFault(*this, "no active object named \"NoEnoughCoins\" with an Animator");
    GameManager* gm = findGameManager(*this);
    GameManagerObject = gm ? &gm->gameObject() : nullptr;
}

// Unlike UIController::state(), this does not search again: once the object found by awake is
// gone, every call reports the fault and returns null.
GameManager* UpgradeController::gameManager() {
    engine::GameObject* go = GameManagerObject.get();
    GameManager* gm = go ? go->getComponent<GameManager>() : nullptr;
    if (!gm) reportMenuFault(*this, "the game state \"GameManager\" is missing");
    return gm;
}

void UpgradeController::update() {
    GameManager* gm = gameManager();
    if (!gm) return;
    PlayerCoins = gm->PlayerCoins;
    // The price shown is last frame's NeedCoins: it is refreshed only at the end of this step.
    if (NeedCoinsText && shownPrice_ != NeedCoins) {
        NeedCoinsText->text = engine::formatN0(NeedCoins);
        shownPrice_ = NeedCoins;
    } else if (!NeedCoinsText) {
        reportMenuFault(*this, "the reference \"NeedCoinsText\" is missing");
    }
    const std::int32_t* level = levelField(*gm, ObjectIndex);
    if (!level) return reportMenuFault(*this, "ObjectIndex " + std::to_string(ObjectIndex) + " is not 1 to 10");
    LV = *level;
    // For attack the threshold is 9, so level 9 still offers the upgrade and level 10 swaps the
    // buttons.
    if (LV > threshold(ObjectIndex)) {
        // Once at the maximum the entry never offers the upgrade again on this page.
        setShown(UpgradeButton, false);
        setShown(LVMAXButton, true);
    }
    // shownLV_ starts at INT64_MIN, which no 32-bit level can equal, so the first frame always
    // writes the label.
    if (LVtext && shownLV_ != LV) {
        LVtext->text = "LV." + std::to_string(LV);
        shownLV_ = LV;
    } else if (!LVtext) {
        reportMenuFault(*this, "the reference \"LVtext\" is missing");
    }
    // Must come before the index is worked out: with no prices `last` would be -1, and so would
    // the index for any level from 0 up.
    if (UpgradePrice.empty()) return reportMenuFault(*this, "UpgradePrice has no prices");
    // A level beyond the table (a stored level out of range) reads the nearest price.
    const std::int64_t last = static_cast<std::int64_t>(UpgradePrice.size()) - 1;
    // With eleven prices `last` is 10: level 4 reads entry 4, level 12 reads entry 10 and level -3
    // reads entry 0.
    const std::int64_t at = LV < 0 ? 0 : (LV > last ? last : LV);
    NeedCoins = UpgradePrice[static_cast<std::size_t>(at)];
}

void UpgradeController::Upgrade() {
    GameManager* gm = gameManager();
    if (!gm) return;
    std::int32_t* level = levelField(*gm, ObjectIndex);
    if (!level) return reportMenuFault(*this, "ObjectIndex " + std::to_string(ObjectIndex) + " is not 1 to 10");
    // The copy decides, as the page showed it; the live count guards two entries bought in one
    // frame with several fingers, which would otherwise spend the same coins twice.
    if (PlayerCoins < NeedCoins || gm->PlayerCoins < NeedCoins) {
        engine::logDebug("金幣不足");
        if (engine::Animator* a = NoEnoughCoinsAnimator.get()) {
            a->play("NoEnoughCoins");
        } else {
            reportMenuFault(*this, "no \"NoEnoughCoins\" animator to play");
        }
        playClip(NoCoinsSound);
        return;
    }
    // The cast comes before the minus sign, so the negation is done in 64 bits and cannot
    // overflow.
    gm->addCoins(-static_cast<std::int64_t>(NeedCoins));
    if (*level <= threshold(ObjectIndex)) *level += 1;
    playClip(UpgradeSound);
    // Saved last, so the store gets the new coin count and the new level together.
    gm->Save();
}

// Stopping first keeps quick presses from piling up sounds. It happens even for an empty clip,
// which then just leaves silence.
void UpgradeController::playClip(const engine::SoundRef& clip) {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return reportMenuFault(*this, "no AudioSource on the entry's object");
    source->stop();
    if (!clip.empty()) source->playOneShot(clip);
}

namespace {
const auto reg = engine::registerComponent<UpgradeController>("UpgradeController")
                     .field<&UpgradeController::GameManagerObject>("GameManagerObject")
                     .field<&UpgradeController::NeedCoins>("NeedCoins")
                     .field<&UpgradeController::ObjectIndex>("ObjectIndex")
                     .field<&UpgradeController::LV>("LV")
                     .field<&UpgradeController::UpgradePrice>("UpgradePrice")
                     .field<&UpgradeController::PlayerCoins>("PlayerCoins")
                     .field<&UpgradeController::LVtext>("LVtext")
                     .field<&UpgradeController::NeedCoinsText>("NeedCoinsText")
                     .field<&UpgradeController::UpgradeButton>("UpgradeButton")
                     .field<&UpgradeController::LVMAXButton>("LVMAXButton")
                     .field<&UpgradeController::NoEnoughCoinsAnimator>("NoEnoughCoinsAnimator")
                     .field<&UpgradeController::UpgradeSound>("UpgradeSound")
                     .field<&UpgradeController::NoCoinsSound>("NoCoinsSound")
                     .op<&UpgradeController::Upgrade>("Upgrade");
}

}  // namespace game
