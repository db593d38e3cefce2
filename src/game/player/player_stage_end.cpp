// The end of a stage run: clear, score and rank, records, the pause and fail window buttons,
// and the hooks through which the player asks for adverts.
#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "game/player/player_controller.hpp"
#include "game/player/scene_fault.hpp"
#include "game/player/stage_rank.hpp"
#include "game/state/game_manager.hpp"

namespace game {
namespace {

// Adds in 64 bits and clamps, so INT32_MAX + 1 gives INT32_MAX instead of a signed overflow, which
// is undefined behaviour.
std::int32_t saturatedSum(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{a} + b, INT32_MIN, INT32_MAX));
}

}  // namespace

// Fixes the result of the run in a set order: ClearTime feeds the score, the score gives the rank,
// and ShowRank needs the rank for its image and bonus. Storing the records is left to
// UpdateRecord, which reads the same fields.
void PlayerController::StageClear() {
    const char* step = "PlayerController.StageClear";
    show(ClearBulletBox, true, "ClearBulletBox", step);
    if (engine::Animator* a = PlayerAnimator.get()) a->setTrigger("Clear");
    show(ButtonUIObject, false, "ButtonUIObject", step);

    if (engine::GameObject* video = ContinueRewardVideoControllerObject.get()) {
        if (world().callOperation(*video, "ContinueRewardVideoController.Clear") == 0) {
            reportSceneFault(*this, step, "\"ContinueRewardVideoControllerObject\" has no ContinueRewardVideoController");
        }
        video->setActive(false);
    } else {
        reportSceneFault(*this, step, "the reference \"ContinueRewardVideoControllerObject\" is missing");
    }

    isClear = true;
    isShooting = false;
    ClearTime = StageTime;

    // The points are added to whatever StageRankScore already holds. Starting from 0, a time under
    // both limits, 3 of 4 kills and half the HP give 50 + 18.75 + 12.5 = 81.25, which is rank A.
    StageRankScore += timePoints(ClearTime, ClearTimeS, ClearTimeA);
    StageRankScore += killPoints(KillMonsters, MonstersAmount);
    StageRankScore += hpPoints(HP, MAXHP);
    Rank = rankOf(StageRankScore);
    ShowRank();

    // A record of 0 counts as none stored yet. Beating either the time or the score is enough for
    // the image, while UpdateRecord tests each one separately.
    if (stageTimeRecord == 0 || stageTimeRecord > ClearTime || stageScoreRecord == 0 || stageScoreRecord < StageRankScore) {
        show(NewRecordImage, true, "NewRecordImage", step);
    }

    GameManager* gm = gameManager(step);
    // ShowClearAD lets the counter drop once, even if StageClear runs again with the flag still
    // set.
    if (gm && !ShowClearAD) {
        if (gm->ADCounter > INT32_MIN) --gm->ADCounter;
        // A counter of 1 drops to 0 and schedules ShowAD; a counter of 2 drops to 1 and schedules
        // nothing. ShowAD is named as a string, so renaming it means changing this text too.
        if (gm->ADCounter <= 0) invoke("ShowAD", 2.9f);
        ShowClearAD = true;
    }
    if (gm) gm->VideoRewardLevel = 0;
}

void PlayerController::ShowRank() {
    const char* step = "PlayerController.ShowRank";
    // Stages 3, 6, 9 and so on are boss stages, with their own music object and clear tune.
    const bool bossStage = StageID % 3 == 0;
    const char* musicName = bossStage ? "BossBGM" : "BGM";
    engine::GameObject* music = world().find(musicName);
    auto* source = music ? music->getComponent<engine::AudioSource>() : nullptr;
    if (source) {
        // The running music is stopped first so that the clear tune does not sound on top of it.
        source->stop();
        source->playOneShot(bossStage ? BossStageClearBGM : StageClearBGM);
    } else {
        reportSceneFault(*this, step, std::string("no active \"") + musicName + "\" with an AudioSource");
    }

    struct Choice {
        const char* rank;
        std::int32_t bonus;
        const engine::ObjectRef* image;
        const char* imageField;
    };
    const Choice choices[] = {{"S", RankSBonus, &RankImageS, "RankImageS"},
                              {"A", RankABonus, &RankImageA, "RankImageA"},
                              {"B", RankBBonus, &RankImageB, "RankImageB"},
                              {"C", RankCBonus, &RankImageC, "RankImageC"}};
    // Rank must already hold one of the four letters rankOf can return. Any other value would show
    // no image and leave RankBonus as it was, and that old amount would be paid out below.
    for (const Choice& c : choices) {
        if (Rank != c.rank) continue;
        RankBonus = c.bonus;
        show(*c.image, true, c.imageField, step);
    }
    setLabel(RankBonusText, "+ " + std::to_string(RankBonus), "RankBonusText", step);
    GameManager* gm = gameManager(step);
    // Pays on every call, so ShowRank should run once per clear.
    if (gm) gm->addCoins(RankBonus);

    show(ClearUI, true, "ClearUI", step);
    show(ClearTimeTextObject, true, "ClearTimeTextObject", step);
    show(KillMonstersTextObject, true, "KillMonstersTextObject", step);
    show(RemainingHPTextObject, true, "RemainingHPTextObject", step);
    show(DeathTimesTextObject, true, "DeathTimesTextObject", step);
    show(StageRankScoreTextObject, true, "StageRankScoreTextObject", step);

    setLabel(ClearTimeText, engine::formatFixed2(ClearTime) + " / " + engine::formatGeneral(ClearTimeS), "ClearTimeText", step);
    setLabel(KillMonstersText, std::to_string(KillMonsters) + " / " + std::to_string(MonstersAmount), "KillMonstersText", step);
    setLabel(RemainingHPText, engine::formatGeneral(HP) + " / " + engine::formatGeneral(MAXHP), "RemainingHPText", step);
    if (gm) setLabel(DeathTimesText, std::to_string(gm->currentDeathTimes), "DeathTimesText", step);
    setLabel(StageRankScoreText, engine::formatFixed2(StageRankScore), "StageRankScoreText", step);
}

// Must follow StageClear, which sets ClearTime, StageRankScore and Rank.
void PlayerController::UpdateRecord() {
    GameManager* gm = gameManager("PlayerController.UpdateRecord");
    if (!gm) return;
    // Compares the controller's own unlockID, which is not changed here, so clearing an older
    // stage unlocks nothing. The upper limit keeps the increment from overflowing.
    if (unlockID == StageID && gm->unlockID < INT32_MAX) ++gm->unlockID;
    // Time and score are stored independently: a faster run with a lower score replaces only the
    // time, and the stored rank letter goes with the score.
    if (stageTimeRecord == 0 || stageTimeRecord > ClearTime) gm->setStageTime(StageID, ClearTime);
    if (stageScoreRecord == 0 || stageScoreRecord < StageRankScore) gm->setStageScore(StageID, StageRankScore, Rank);
}

void PlayerController::Pause() {
    const char* step = "PlayerController.Pause";
    // Every way out of the pause has to set the scale back to 1, as Resume, Replay and SelectStage
    // do.
    world().setTimeScale(0);
    show(PauseUI, true, "PauseUI", step);
    show(ButtonUIObject, false, "ButtonUIObject", step);
    // Requests a banner only when none has been requested; showing it is tried in either case.
    if (bannerNotRequested(step)) RequestBannerAD();
    ShowBannerAD();
}

void PlayerController::Resume() {
    const char* step = "PlayerController.Resume";
    world().setTimeScale(1);
    show(PauseUI, false, "PauseUI", step);
    show(ButtonUIObject, true, "ButtonUIObject", step);
    // Drops a shot held when the pause began, so firing needs a new press.
    isShooting = false;
}

// Revives the player in the running scene: HP, time and the burst charges come back, while the
// score and stage time are not touched.
void PlayerController::Continue() {
    const char* step = "PlayerController.Continue";
    HP = MAXHP;
    world().setTimeScale(1);
    show(FailUI, false, "FailUI", step);
    show(ClearBulletBox, false, "ClearBulletBox", step);
    isRespawn = false;
    if (GameManager* gm = gameManager(step)) {
        const std::int32_t level = gm->PlayerEnergyBurstSkillLV;
        if (EnergyBurstChance < level) {
            EnergyBurstChance = level;
            showBurstCharges();
        }
        // The charges are only ever raised. With level 2, ExtraEnergyBurstChance 1 and no charges
        // left they go to 2 and then 3; a player holding 5 keeps 5.
        const std::int32_t topUp = saturatedSum(level, ExtraEnergyBurstChance);
        if (EnergyBurstChance < topUp) {
            EnergyBurstChance = topUp;
            showBurstCharges();
        }
    }
    // ActiveEnergyBurst hides the button when the last charge is spent, so it is shown again here.
    // This stands outside the GameManager check because charges may remain without one.
    if (EnergyBurstChance > 0) show(EnergyBurstButton, true, "EnergyBurstButton", step);
}

void PlayerController::Replay() {
    // Time is restored before the name is checked, so the game does not stay frozen even when no
    // scene can be loaded.
    world().setTimeScale(1);
    if (StageName.empty()) return reportSceneFault(*this, "PlayerController.Replay", "\"StageName\" is not set");
    world().loadScene(StageName);
}

void PlayerController::SelectStage() {
    world().setTimeScale(1);
    // Leaving for the stage list starts the death count afresh; Replay keeps it.
    if (GameManager* gm = gameManager("PlayerController.SelectStage")) gm->currentDeathTimes = 0;
    world().loadScene("SelectStage");
}

// Started by StageClear through its name after a delay. A result of 0 from callOperation is taken
// to mean that no component handled the call.
void PlayerController::ShowAD() {
    engine::GameObject* ads = world().find("ADController");
    if (!ads) {
        reportSceneFault(*this, "PlayerController.ShowAD", "no active object named \"ADController\"");
    } else if (world().callOperation(*ads, "InterstitialAdController.showInterstitialAd") == 0) {
        reportSceneFault(*this, "PlayerController.ShowAD", "\"ADController\" has no InterstitialAdController");
    }
    engine::logDebug("計數器 <=0 了 播廣告");
}

void PlayerController::ShowBannerAD() {
    // The banner controller shows its banner only if it has made one.
    if (engine::Component* banner = adController("PlayerController.ShowBannerAD")) {
        world().callOperation(*banner, "ShowBanner");
    }
}

void PlayerController::RequestBannerAD() {
    if (engine::Component* banner = adController("PlayerController.RequestBannerAD")) {
        world().callOperation(*banner, "RequestBanner");
    }
}

// Reports the fault itself and returns null, so callers only need to skip their work.
engine::Component* PlayerController::adController(const char* step) {
    engine::GameObject* go = ADBannerController.get();
    if (!go) {
        reportSceneFault(*this, step, "the reference \"ADBannerController\" is missing");
        return nullptr;
    }
    // Found by type name: the advert controllers are another subsystem this code does not include.
    engine::Component* c = go->getComponentByTypeName("ADController");
    if (!c) reportSceneFault(*this, step, "\"ADBannerController\" has no ADController");
    return c;
}

// Returns false on a fault as well, so Pause then makes no request.
bool PlayerController::bannerNotRequested(const char* step) {
    engine::Component* banner = adController(step);
    if (!banner) return false;
    const engine::FieldInfo* has = banner->type().field("hasBanner");
    // The field is read through an untyped pointer, so its type must be proved to be bool before
    // the cast below; a renamed or retyped field ends here as a fault.
    if (!has || has->ops != &engine::FieldTraits<bool>::ops) {
        reportSceneFault(*this, step, "the ADController has no bool field \"hasBanner\"");
        return false;
    }
    return !*static_cast<const bool*>(has->get(banner));
}

}  // namespace game
