/*
 * Sets the player up from the GameManager, then runs the stage frame by frame and holds the small
 * helpers the other player code shares. start copies statistics and skills into the fields before
 * it derives HP, timers and jumps from them. update runs the movement, sensing and animation
 * steps, refreshes the HP display and drives three countdowns: stage start, fail window and stage
 * result. isDead, isClear and GameStart choose which countdown moves; the damage code sets isDead,
 * and update later brings the player back. A missing reference is reported and the frame goes on
 * without it.
 */
#include "game/player/player_controller.hpp"

#include <cstdio>

#include "engine/audio/audio_source.hpp"
#include "engine/core/format.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/physics/box_collider2d.hpp"
#include "engine/physics/capsule_collider2d.hpp"
#include "game/player/scene_fault.hpp"
#include "game/state/game_manager.hpp"

namespace game {
namespace {
// The local x distance the bar slides: 0 is full and -418 is empty.
constexpr float kHPBarWidth = 418;
// Footwork sounds sit below hits and deaths, which matter more.
constexpr float kMoveSoundVolume = 0.6f;
}  // namespace

// Fetched here so that the body is already known before start, which looks it up again and reports
// when there is none.
void PlayerController::awake() { playerBody = getComponent<engine::Rigidbody2D>(); }

// The order matters: manager values come first, then everything derived from them. Without a
// manager the statistics keep the values the fields already hold, and the rest of the set-up still
// runs.
void PlayerController::start() {
    const char* step = "PlayerController.start";
    GameManager* gm = findGameManager(*this);
    GameManagerObject = gm ? &gm->gameObject() : nullptr;
    if (gm) {
        // Must come before the reads below, which copy whatever the manager holds after this call.
        // They are one-time copies, so later changes in the manager do not reach these fields by
        // themselves.
        gm->GetPlayerStates();
        MAXHP = gm->PlayerMaxHP;
        BulletDamage = gm->PlayerATK;
        isHurtTimer = gm->PlayerHurtTime;
        isInvincibleTimer = gm->PlayerInvincibleTime;
        speed = gm->PlayerSpeed;
        // The skill flag is turned into a jump count: 2 with the double jump, otherwise 1.
        JumpChanceMax = gm->PlayerDoubleJumpSkill ? 2 : 1;
        show(BackJumpButton, gm->PlayerBackJumpSkill, "BackJumpButton", step);
        show(SprintButton, gm->PlayerSprintSkill, "SprintButton", step);
        show(AutoShootButton, gm->PlayerAutoShootSkill, "AutoShootButton", step);
        show(EnergyBurstButton, gm->PlayerEnergyBurstSkill, "EnergyBurstButton", step);
        // The skill level doubles as the number of charges, so level 3 starts the stage with 3.
        EnergyBurstChance = gm->PlayerEnergyBurstSkillLV;
        showBurstCharges();
    }
    // Needs the final MAXHP, so it stays below the manager block; the stage starts at full health.
    HP = MAXHP;
    // Both timers are loaded in advance, because Hit only raises the flags. Hurting counts the
    // timers down and reloads them when they run out.
    HurtTimer = isHurtTimer;
    InvincibleTimer = isInvincibleTimer;

    playerBody = getComponent<engine::Rigidbody2D>();
    if (!playerBody) reportSceneFault(*this, step, "no Rigidbody2D on the player object");
    isDead = false;
    isClear = false;
    JumpChance = JumpChanceMax;
    CountDown = CountDownSec;
    ClearCountDown = ClearCountDownSec;
    PlayerLookRight = true;
    GameStart = false;
    engine::GameObject* body = Player.get();
    // The Animator sits on the object in Player, not on the object that carries this component.
    PlayerAnimator = body ? body->getComponent<engine::Animator>() : nullptr;
    if (!PlayerAnimator) reportSceneFault(*this, step, "\"Player\" is missing or has no Animator");
    isRespawn = false;
    GameStartCountDown = GameStartCountDownSec;

    // Replaces whatever the field held before. Respawn reads the position of this object at the
    // moment of the respawn, so moving the object moves the place of return.
    RespawnPoint = world().find("RespawnPoint");
    if (!RespawnPoint) reportSceneFault(*this, step, "no active object named \"RespawnPoint\"");
    isShooting = false;

    if (gm) {
        // Records are copied at the start, so these fields keep the values from before this run.
        unlockID = gm->unlockID;
        stageTimeRecord = gm->stageTime(StageID);
        stageScoreRecord = gm->stageScore(StageID);
    }
    StageIsClear = false;

    // Integer division of a signed number rounds towards zero, as the page rule expects.
    std::int32_t page = StageID >= 1 ? (StageID - 1) / 3 : 0;
    // Three stages share a page: stage 3 gives (3 - 1) / 3 = 0, stage 4 gives 1 and stage 7 gives
    // 2. An ID below 1 falls back to page 0.
    engine::logDebug("目前關卡在第幾頁:" + std::to_string(page));
    if (gm) gm->PlayedPageIndex = page;
}

// One frame of the stage. The steps share the state flags, so moving one changes which of them
// sees a flag in the current frame and which in the next.
void PlayerController::update() {
    const char* step = "PlayerController.update";
    const float dt = world().time().deltaTime;
    // Runs first, so a hurt or invincible state that ends in this frame is already cleared for the
    // steps below.
    Hurting();
    Sprinting();
    JumpChanceReset();
    MoveLeft();
    MoveRight();
    StateMachine();
    LandingCheck();
    BlockedCheck();
    // Raised again in each frame while auto shoot is on, so clearing isShooting elsewhere does not
    // last. A cleared stage stops this.
    if (isAutoShoot && !isClear) isShooting = true;

    // A MAXHP of zero gives an empty bar instead of a division by zero.
    float ratio = MAXHP > 0 ? HP / MAXHP : 0.0f;
    if (engine::GameObject* bar = HPBar.get()) {
        HPBarPositionA = bar->transform().localPosition();
        // At 50 of 100 HP the target is 0.5 * 418 - 418 = -209, which leaves half the bar in
        // place.
        HPBarPositionB = {ratio * kHPBarWidth - kHPBarWidth, 0, 0};
        // Covers a share of the remaining distance: a frame of 0.02 s moves the bar by a tenth of
        // it. The clamp keeps a frame longer than 0.2 s from overshooting the target.
        HPBarLerp = engine::lerp(HPBarPositionA, HPBarPositionB, engine::clampf(5 * dt, 0, 1));
        bar->transform().setLocalPosition({HPBarLerp.x, 0, 0});
    } else {
        reportSceneFault(*this, step, "the reference \"HPBar\" is missing");
    }
    // NaN differs from every number, so the first frame always writes the text. The test for a
    // missing label lets setLabel run and report it even when HP has not changed.
    if (HP != shownHP || MAXHP != shownMAXHP || !HPText.get()) {
        setLabel(HPText, engine::formatGeneral(HP) + " / " + engine::formatGeneral(MAXHP), "HPText", step);
        shownHP = HP;
        shownMAXHP = MAXHP;
    }
    // Hits and items change HP without limits of their own, so the range from 0 to MAXHP is
    // restored here once per frame.
    if (HP < 0) HP = 0;
    if (HP > MAXHP) HP = MAXHP;

    // A negative x scale mirrors the player and its children to face left, so one set of artwork
    // serves both directions.
    transform().setLocalScale(PlayerLookRight ? engine::Vec3{1, 1, 0} : engine::Vec3{-1, 1, 0});

    // Runs until GameStart is set, then not again while that flag stays up. Being dead or having
    // cleared the stage holds the countdown.
    if (!isDead && !isClear && !GameStart) {
        if (GameStartCountDown > 0) GameStartCountDown -= dt;
        // At or below zero: a countdown landing exactly on 0 must not hold the stage forever.
        if (GameStartCountDown <= 0) {
            GameStart = true;
            GameStartCountDown = 0;
            show(ButtonUIObject, true, "ButtonUIObject", step);
        }
    }
    // Tested after the block above, so the frame that starts the stage already counts. Time spent
    // dead is left out, and a respawn does not reset the total.
    if (!isDead && !isClear && GameStart) {
        StageTime += dt;
        setLabel(StageTimeText, engine::formatFixed2(StageTime), "StageTimeText", step);
    }

    // PlayerDie only raises isDead; this countdown leaves time for the death effects before the
    // fail window opens and the player is put back.
    if (isDead) {
        CountDown -= dt;
        if (CountDown <= 0) {
            Fail();
            GameManager* gm = gameManager(step);
            engine::GameObject* continueButton = ButtonContinueObject.get();
            // PlayerDie has already counted this death, so the offer comes with the 5th, 10th,
            // 15th and so on. It also needs the continue button to be switched on.
            if (gm && gm->currentDeathTimes % 5 == 0 && continueButton && continueButton->activeSelf()) {
                engine::GameObject* video = ContinueRewardVideoControllerObject.get();
                if (!video) {
                    reportSceneFault(*this, step, "the reference \"ContinueRewardVideoControllerObject\" is missing");
                } else if (world().callOperation(*video, "ContinueRewardVideoController.ShowInfoWindow") == 0) {
                    reportSceneFault(*this, step, "\"ContinueRewardVideoControllerObject\" has no ContinueRewardVideoController");
                }
            }
            // Follows Fail in the same frame, so the player already stands at the respawn point
            // while the fail window is shown.
            Respawn();
            isDead = false;
            // Reloaded for the next death; otherwise that one would open the fail window at once.
            CountDown = CountDownSec;
        }
    }

    // The result is held back until the countdown ends, then records, save and button follow in a
    // single frame.
    if (isClear) {
        ClearCountDown -= dt;
        if (ClearCountDown <= 0) {
            UpdateRecord();
            engine::logDebug("更新記錄");
            if (GameManager* gm = gameManager(step)) {
                // The record update above and this reset both come before Save, so they are in
                // place when it runs.
                gm->currentDeathTimes = 0;
                gm->Save();
            }
            // Keeps this block from running again while isClear stays set. Floats near 100000000
            // are 8 apart, so subtracting a frame's time rounds back to the same number and the
            // countdown stands still.
            ClearCountDown = 100000000;
            show(ClearButton, true, "ClearButton", step);
        }
    }
}

// A one-line summary of position, health and progress for diagnostics; it changes nothing.
std::string PlayerController::describeState() const {
    engine::Vec3 p = transform().position();
    char buf[160];
    // snprintf cuts text that is too long for the buffer and still ends it with a zero. The
    // strings behind c_str() live until the end of this statement, which is long enough for the
    // call.
    std::snprintf(buf, sizeof buf, "player=(%.1f,%.1f) HP=%s/%s dead=%d clear=%d kills=%d time=%.2f",
                  static_cast<double>(p.x), static_cast<double>(p.y), engine::formatGeneral(HP).c_str(),
                  engine::formatGeneral(MAXHP).c_str(), isDead ? 1 : 0, isClear ? 1 : 0,
                  static_cast<int>(KillMonsters), static_cast<double>(StageTime));
    // Converted to a std::string on return, so the local buffer does not outlive its use.
    return buf;
}

// The field name is passed in because a reference cannot tell which member it is; it serves only
// the report.
void PlayerController::show(const engine::ObjectRef& ref, bool on, const char* field, const char* step) {
    if (engine::GameObject* go = ref.get()) {
        go->setActive(on);
        return;
    }
    reportSceneFault(*this, step, std::string("the reference \"") + field + "\" is missing");
}

void PlayerController::setLabel(const engine::ComponentRef<engine::Text>& ref, const std::string& text,
                                const char* field, const char* step) {
    if (engine::Text* t = ref.get()) {
        // Assigned only when the text differs, so callers may pass the same label in each frame
        // without rewriting it.
        if (t->text != text) t->text = text;
        return;
    }
    reportSceneFault(*this, step, std::string("the text \"") + field + "\" is missing");
}

// Only fires the trigger; what is seen depends on the animator.
void PlayerController::hurtRedFlash(const char* step) {
    if (engine::Animator* a = HurtRedAnimator.get()) {
        a->setTrigger("HurtRed");
        return;
    }
    reportSceneFault(*this, step, "the animator \"HurtRedAnimator\" is missing");
}

// Can return null, after reporting it, so callers must test the result.
GameManager* PlayerController::gameManager(const char* step) {
    // The reference kept by start is tried first. If it no longer gives a manager, a new search is
    // made and its result is kept for later calls.
    if (engine::GameObject* go = GameManagerObject.get()) {
        if (auto* gm = go->getComponent<GameManager>()) return gm;
    }
    if (auto* gm = findGameManager(*this)) {
        GameManagerObject = &gm->gameObject();
        return gm;
    }
    reportSceneFault(*this, step, "no game state");
    return nullptr;
}

// An AudioSource and a set sound are both required here, and the lack of either is reported.
// Sounds that may be left unset go through playMoveSound.
void PlayerController::playSound(const engine::SoundRef& sound, float volume, const char* step) {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) return reportSceneFault(*this, step, "no AudioSource on the player object");
    if (sound.empty()) return reportSceneFault(*this, step, "a player sound is not set");
    source->playOneShot(sound, volume);
}

void PlayerController::playMoveSound(const engine::SoundRef& sound, const char* step) {
    // The test comes before playSound, which would report an unset sound as a fault.
    if (!sound.empty()) playSound(sound, kMoveSoundVolume, step);
}

// Either collider may be absent, and that is not reported. PlayerDie switches them off and Respawn
// switches them on, so the two calls must stay paired.
void PlayerController::setCollidersEnabled(bool on) {
    if (auto* box = getComponent<engine::BoxCollider2D>()) box->setEnabled(on);
    if (auto* capsule = getComponent<engine::CapsuleCollider2D>()) capsule->setEnabled(on);
}

// Copies the current count into its label; code that changes EnergyBurstChance has to call this
// for the display to follow.
void PlayerController::showBurstCharges() {
    setLabel(EnergyBurstChanceText, std::to_string(EnergyBurstChance), "EnergyBurstChanceText", "PlayerController");
}

// Ties names to members while static objects are initialised. The strings are separate from the
// C++ names, so renaming a member leaves its registered name alone. PlayerDie invokes ShowAD and
// ShowBannerAD by these names, so the strings have to agree. Countdowns, records and other private
// state are left out.
static const auto reg = engine::registerComponent<PlayerController>("PlayerController")
    .field<&PlayerController::StageName>("StageName")
    .field<&PlayerController::StageID>("StageID")
    .field<&PlayerController::ClearTimeS>("ClearTimeS")
    .field<&PlayerController::ClearTimeA>("ClearTimeA")
    .field<&PlayerController::MonstersAmount>("MonstersAmount")
    .field<&PlayerController::RankSBonus>("RankSBonus")
    .field<&PlayerController::RankABonus>("RankABonus")
    .field<&PlayerController::RankBBonus>("RankBBonus")
    .field<&PlayerController::RankCBonus>("RankCBonus")
    .field<&PlayerController::RankBonus>("RankBonus")
    .field<&PlayerController::KillMonsters>("KillMonsters")
    .field<&PlayerController::StageRankScore>("StageRankScore")
    .field<&PlayerController::speed>("speed")
    .field<&PlayerController::jumpingAbility>("jumpingAbility")
    .field<&PlayerController::SprintAbility>("SprintAbility")
    .field<&PlayerController::SprintDistanceMax>("SprintDistanceMax")
    .field<&PlayerController::JumpChanceMax>("JumpChanceMax")
    .field<&PlayerController::BulletDamage>("BulletDamage")
    .field<&PlayerController::MAXHP>("MAXHP")
    .field<&PlayerController::HP>("HP")
    .field<&PlayerController::isHurtTimer>("isHurtTimer")
    .field<&PlayerController::isInvincibleTimer>("isInvincibleTimer")
    .field<&PlayerController::EnergyBurstChance>("EnergyBurstChance")
    .field<&PlayerController::ExtraEnergyBurstChance>("ExtraEnergyBurstChance")
    .field<&PlayerController::distance>("distance")
    .field<&PlayerController::FloorDistance>("FloorDistance")
    .field<&PlayerController::WallDistance>("WallDistance")
    .field<&PlayerController::groundCheck>("groundCheck")
    .field<&PlayerController::wallCheck>("wallCheck")
    .field<&PlayerController::groundLayer>("groundLayer")
    .field<&PlayerController::BoxLayer>("BoxLayer")
    .field<&PlayerController::isAutoShoot>("isAutoShoot")
    .field<&PlayerController::JumpChance>("JumpChance")
    .field<&PlayerController::grounded>("grounded")
    .field<&PlayerController::blocked>("blocked")
    .field<&PlayerController::isRunning>("isRunning")
    .field<&PlayerController::isSprint>("isSprint")
    .field<&PlayerController::isShooting>("isShooting")
    .field<&PlayerController::isDead>("isDead")
    .field<&PlayerController::isClear>("isClear")
    .field<&PlayerController::isRespawn>("isRespawn")
    .field<&PlayerController::PlayerLookRight>("PlayerLookRight")
    .field<&PlayerController::isHurt>("isHurt")
    .field<&PlayerController::isInvincible>("isInvincible")
    .field<&PlayerController::isFallIntoWater>("isFallIntoWater")
    .field<&PlayerController::RespawnPoint>("RespawnPoint")
    .field<&PlayerController::Player>("Player")
    .field<&PlayerController::DeathFlag>("DeathFlag")
    .field<&PlayerController::PlayerDieObject>("PlayerDieObject")
    .field<&PlayerController::FallIntoTheWaterObject>("FallIntoTheWaterObject")
    .field<&PlayerController::CountDownSec>("CountDownSec")
    .field<&PlayerController::ClearCountDownSec>("ClearCountDownSec")
    .field<&PlayerController::GameStartCountDownSec>("GameStartCountDownSec")
    .field<&PlayerController::StageTimeText>("StageTimeText")
    .field<&PlayerController::HPText>("HPText")
    .field<&PlayerController::HPBar>("HPBar")
    .field<&PlayerController::HurtRedAnimator>("HurtRedAnimator")
    .field<&PlayerController::RankImageS>("RankImageS")
    .field<&PlayerController::RankImageA>("RankImageA")
    .field<&PlayerController::RankImageB>("RankImageB")
    .field<&PlayerController::RankImageC>("RankImageC")
    .field<&PlayerController::NewRecordImage>("NewRecordImage")
    .field<&PlayerController::ClearTimeTextObject>("ClearTimeTextObject")
    .field<&PlayerController::ClearTimeText>("ClearTimeText")
    .field<&PlayerController::DeathTimesTextObject>("DeathTimesTextObject")
    .field<&PlayerController::DeathTimesText>("DeathTimesText")
    .field<&PlayerController::KillMonstersTextObject>("KillMonstersTextObject")
    .field<&PlayerController::KillMonstersText>("KillMonstersText")
    .field<&PlayerController::RemainingHPTextObject>("RemainingHPTextObject")
    .field<&PlayerController::RemainingHPText>("RemainingHPText")
    .field<&PlayerController::StageRankScoreTextObject>("StageRankScoreTextObject")
    .field<&PlayerController::StageRankScoreText>("StageRankScoreText")
    .field<&PlayerController::RankBonusText>("RankBonusText")
    .field<&PlayerController::ButtonUIObject>("ButtonUIObject")
    .field<&PlayerController::ButtonContinueObject>("ButtonContinueObject")
    .field<&PlayerController::ButtonReplayObject>("ButtonReplayObject")
    .field<&PlayerController::ButtonCheckedReplayObject>("ButtonCheckedReplayObject")
    .field<&PlayerController::ClearButton>("ClearButton")
    .field<&PlayerController::ClearUI>("ClearUI")
    .field<&PlayerController::BackJumpButton>("BackJumpButton")
    .field<&PlayerController::SprintButton>("SprintButton")
    .field<&PlayerController::AutoShootButton>("AutoShootButton")
    .field<&PlayerController::EnergyBurstButton>("EnergyBurstButton")
    .field<&PlayerController::EnergyBurstChanceText>("EnergyBurstChanceText")
    .field<&PlayerController::BulletObject>("BulletObject")
    .field<&PlayerController::Shield>("Shield")
    .field<&PlayerController::ClearBulletBox>("ClearBulletBox")
    .field<&PlayerController::EnergyBurstObject>("EnergyBurstObject")
    .field<&PlayerController::PlayerHurtSound>("PlayerHurtSound")
    .field<&PlayerController::PlayerDieSound>("PlayerDieSound")
    .field<&PlayerController::JumpSound>("JumpSound")
    .field<&PlayerController::SprintSound>("SprintSound")
    .field<&PlayerController::ADBannerController>("ADBannerController")
    .field<&PlayerController::ContinueRewardVideoControllerObject>("ContinueRewardVideoControllerObject")
    .field<&PlayerController::GameStart>("GameStart")
    .field<&PlayerController::ADCounterText>("ADCounterText")
    .field<&PlayerController::StageClearBGM>("StageClearBGM")
    .field<&PlayerController::BossStageClearBGM>("BossStageClearBGM")
    .field<&PlayerController::PauseUI>("PauseUI")
    .field<&PlayerController::FailUI>("FailUI")
    .op<&PlayerController::ButtonLeftDown>("ButtonLeftDown")
    .op<&PlayerController::ButtonLeftUp>("ButtonLeftUp")
    .op<&PlayerController::ButtonRightDown>("ButtonRightDown")
    .op<&PlayerController::ButtonRightUp>("ButtonRightUp")
    .op<&PlayerController::ButtonJump>("ButtonJump")
    .op<&PlayerController::ButtonBackJump>("ButtonBackJump")
    .op<&PlayerController::ButtonSprint>("ButtonSprint")
    .op<&PlayerController::MoveLeft>("MoveLeft")
    .op<&PlayerController::MoveRight>("MoveRight")
    .op<&PlayerController::JumpChanceReset>("JumpChanceReset")
    .op<&PlayerController::ButtonShootDown>("ButtonShootDown")
    .op<&PlayerController::ButtonShootUp>("ButtonShootUp")
    .op<&PlayerController::SwichAutoShoot>("SwichAutoShoot")
    .op<&PlayerController::ActiveEnergyBurst>("ActiveEnergyBurst")
    .op<&PlayerController::Fail>("Fail")
    .op<&PlayerController::StageClear>("StageClear")
    .op<&PlayerController::UpdateRecord>("UpdateRecord")
    .op<&PlayerController::Pause>("Pause")
    .op<&PlayerController::Resume>("Resume")
    .op<&PlayerController::Continue>("Continue")
    .op<&PlayerController::Replay>("Replay")
    .op<&PlayerController::SelectStage>("SelectStage")
    .op<&PlayerController::ShowAD>("ShowAD")
    .op<&PlayerController::ShowBannerAD>("ShowBannerAD")
    .op<&PlayerController::RequestBannerAD>("RequestBannerAD");

}  // namespace game
