/*
 * Drives one entry of the stage select. Creation copies the unlock level and shows the records
 * from the game state; a press is checked against lock and scene file, then starts the fade that
 * the per-frame step finishes by loading the stage. The records are not read again, so later
 * changes show only on a newly created button.
 */
#include "game/menus/stage_button.hpp"

#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/menus/menu_fault.hpp"
#include "game/menus/scene_navigation.hpp"
#include "game/menus/stage_missing_message.hpp"
#include "game/state/game_manager.hpp"

namespace game {
namespace {
constexpr float kFadeSeconds = 0.25f;

// A missing reference is skipped silently here, because showRank has already reported it.
void showIf(engine::ObjectRef& ref, bool on) {
    if (engine::GameObject* go = ref.get()) go->setActive(on);
}
}  // namespace

void StageButton::awake() {
    GameManager* gm = findGameManager(*this);
    gameManager = gm ? &gm->gameObject() : nullptr;
    if (gm) unlockID = gm->unlockID;
    findFadeOut(*this, FadeOutObject, FadeOutOBjectAnimator);
    // Set before the early return below: fadeThenLoad loads as soon as the timer is 0 or less,
    // pressed or not, so a button without a game state needs it too. It replaces any value set in
    // the scene.
    timer = kFadeSeconds;
    if (!gm) return;

    // Unlocked up to and including unlockID: with unlockID 3, stages 1 to 3 lose the lock picture
    // and stage 4 keeps it.
    if (unlockID >= stageID) {
        if (engine::GameObject* lock = lockImage.get()) lock->setActive(false);
        else reportMenuFault(*this, "the reference \"lockImage\" is missing");
    }
    // A time of 0 means no record; the label then keeps the text it has in the scene. The score
    // below works the same way.
    if (float t = gm->stageTime(stageID); t != 0) {
        if (stageTimeRecordText) stageTimeRecordText->text = engine::formatFixed2(t);
        else reportMenuFault(*this, "the reference \"stageTimeRecordText\" is missing");
    }
    if (float s = gm->stageScore(stageID); s != 0) {
        if (stageScoreRecordText) stageScoreRecordText->text = engine::formatFixed2(s);
        else reportMenuFault(*this, "the reference \"stageScoreRecordText\" is missing");
    }
    showRank(gm->stageRank(stageID));
}

void StageButton::showRank(const std::string& rank) {
    // One missing picture is reported but does not stop the others from being set.
    if (!RankImageS || !RankImageA || !RankImageB || !RankImageC) {
        reportMenuFault(*this, "a rank picture reference (RankImageS, A, B or C) is missing");
    }
    // Anything but one of the four letters (no record, or a damaged save) shows no rank.
    showIf(RankImageS, rank == "S");
    // All four are set each time, so at most one picture stays on whatever was active in the
    // scene.
    showIf(RankImageA, rank == "A");
    showIf(RankImageB, rank == "B");
    showIf(RankImageC, rank == "C");
}

void StageButton::update() { fadeThenLoad(*this, timer, isPressed, FadeOutOBjectAnimator, StageName); }

void StageButton::LoadScene() {
    // Tested before the scene file, so a locked stage is refused whether or not it is built.
    if (unlockID < stageID) {
        engine::logDebug("關卡未解鎖");
        return;
    }
    if (!engine::World::sceneExists(StageName)) {
        engine::logInfo("stage " + std::to_string(stageID) + ": no scene \"" + StageName + "\" yet");
        StageMissingMessage::show(world());
        return;
    }
    // Only the flag is set here; the fade and the load follow in update.
    isPressed = true;
}

namespace {
const auto reg = engine::registerComponent<StageButton>("StageButton")
                     .field<&StageButton::StageName>("StageName")
                     .field<&StageButton::stageID>("stageID")
                     .field<&StageButton::timer>("timer")
                     .field<&StageButton::isPressed>("isPressed")
                     .field<&StageButton::FadeOutObject>("FadeOutObject")
                     .field<&StageButton::FadeOutOBjectAnimator>("FadeOutOBjectAnimator")
                     .field<&StageButton::lockImage>("lockImage")
                     .field<&StageButton::stageTimeRecordText>("stageTimeRecordText")
                     .field<&StageButton::stageScoreRecordText>("stageScoreRecordText")
                     .field<&StageButton::RankImageS>("RankImageS")
                     .field<&StageButton::RankImageA>("RankImageA")
                     .field<&StageButton::RankImageB>("RankImageB")
                     .field<&StageButton::RankImageC>("RankImageC")
                     .op<&StageButton::LoadScene>("LoadScene");
}

}  // namespace game
