#pragma once
// The player character of a stage and the stage's referee: statistics and state flags, start
// countdown, stage timer, HP bar, death and clear countdowns, ranking and the result screen.
// Lives on "Player_root"; enemies, items, platforms and buttons find it by that name and read or
// change its public fields. The implementation is split by concern:
//   player_controller.cpp  set-up, the frame step, registration
//   player_movement.cpp    running, jumps, back jump, sprint, sensing, animation parameters
//   player_shooting.cpp    shoot buttons, auto shoot, energy burst
//   player_damage.cpp      contacts, hits, death, fail, respawn
//   player_stage_end.cpp   clear, score and rank, records, pause/resume/continue/replay, advert hooks
#include <limits>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/asset_ref.hpp"
#include "engine/core/component.hpp"
#include "engine/core/layer_mask.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/ui/text.hpp"

namespace game {

class GameManager;

class PlayerController : public engine::Component {
public:
    // Stage and ranking parameters
    std::string StageName;
    std::int32_t StageID = 0;
    float ClearTimeS = 0;
    float ClearTimeA = 0;
    std::int32_t MonstersAmount = 0;
    std::int32_t RankSBonus = 0, RankABonus = 0, RankBBonus = 0, RankCBonus = 0;
    std::int32_t RankBonus = 0;
    std::int32_t KillMonsters = 0;
    float StageRankScore = 0;

    // Movement
    float speed = 0;
    float jumpingAbility = 0;
    float SprintAbility = 0;
    float SprintDistanceMax = 0;
    std::int32_t JumpChanceMax = 0;

    // Statistics, timers and burst charges
    float BulletDamage = 0;
    float MAXHP = 0;
    float HP = 0;
    float isHurtTimer = 0;
    float isInvincibleTimer = 0;
    std::int32_t EnergyBurstChance = 0;
    std::int32_t ExtraEnergyBurstChance = 0;

    // Ground and wall sensing
    float distance = 0;
    float FloorDistance = 0;
    float WallDistance = 0;
    engine::ObjectRef groundCheck;
    engine::ObjectRef wallCheck;
    engine::LayerMask groundLayer;
    engine::LayerMask BoxLayer;

    // State flags
    bool isAutoShoot = false;
    std::int32_t JumpChance = 0;
    bool grounded = false;
    bool blocked = false;
    bool isRunning = false;
    bool isSprint = false;
    bool isShooting = false;
    bool isDead = false;
    bool isClear = false;
    bool isRespawn = false;
    bool PlayerLookRight = false;
    bool isHurt = false;
    bool isInvincible = false;
    bool isFallIntoWater = false;
    // What ended the last life, for the fail window's title.
    enum class DeathCause : std::int32_t { None = 0, Beaten = 1, Trap = 2, Water = 3 };
    DeathCause lastDeathCause = DeathCause::None;

    // Respawn and death objects
    engine::ObjectRef RespawnPoint;
    engine::ObjectRef Player;
    engine::TemplateRef DeathFlag;
    engine::TemplateRef PlayerDieObject;
    engine::TemplateRef FallIntoTheWaterObject;

    // Countdowns
    float CountDownSec = 0;
    float ClearCountDownSec = 0;
    float GameStartCountDownSec = 0;

    // Interface objects
    engine::ComponentRef<engine::Text> StageTimeText;
    engine::ComponentRef<engine::Text> HPText;
    engine::ObjectRef HPBar;
    engine::ComponentRef<engine::Animator> HurtRedAnimator;
    engine::ObjectRef RankImageS, RankImageA, RankImageB, RankImageC;
    engine::ObjectRef NewRecordImage;
    engine::ObjectRef ClearTimeTextObject;
    engine::ComponentRef<engine::Text> ClearTimeText;
    engine::ObjectRef DeathTimesTextObject;
    engine::ComponentRef<engine::Text> DeathTimesText;
    engine::ObjectRef KillMonstersTextObject;
    engine::ComponentRef<engine::Text> KillMonstersText;
    engine::ObjectRef RemainingHPTextObject;
    engine::ComponentRef<engine::Text> RemainingHPText;
    engine::ObjectRef StageRankScoreTextObject;
    engine::ComponentRef<engine::Text> StageRankScoreText;
    engine::ComponentRef<engine::Text> RankBonusText;
    engine::ObjectRef ButtonUIObject;
    engine::ObjectRef ButtonContinueObject;
    engine::ObjectRef ButtonReplayObject;
    engine::ObjectRef ButtonCheckedReplayObject;
    engine::ObjectRef ClearButton;
    engine::ObjectRef ClearUI;
    engine::ObjectRef BackJumpButton;
    engine::ObjectRef SprintButton;
    engine::ObjectRef AutoShootButton;
    engine::ObjectRef EnergyBurstButton;
    engine::ComponentRef<engine::Text> EnergyBurstChanceText;

    // Combat objects
    engine::TemplateRef BulletObject;
    engine::ObjectRef Shield;
    engine::ObjectRef ClearBulletBox;
    engine::TemplateRef EnergyBurstObject;
    engine::SoundRef PlayerHurtSound;
    engine::SoundRef PlayerDieSound;
    // Heard on every jump (back jumps too) and sprint; unset means silent.
    engine::SoundRef JumpSound;
    engine::SoundRef SprintSound;
    engine::ObjectRef ADBannerController;
    engine::ObjectRef ContinueRewardVideoControllerObject;

    bool GameStart = false;
    engine::ComponentRef<engine::Text> ADCounterText;
    engine::SoundRef StageClearBGM;
    engine::SoundRef BossStageClearBGM;
    engine::ObjectRef PauseUI;
    engine::ObjectRef FailUI;

    // Movement buttons and per-frame steps
    void ButtonLeftDown();
    void ButtonLeftUp();
    void ButtonRightDown();
    void ButtonRightUp();
    void ButtonJump();
    void ButtonBackJump();
    void ButtonSprint();
    void MoveLeft();
    void MoveRight();
    void JumpChanceReset();

    // Shooting and energy burst
    void ButtonShootDown();
    void ButtonShootUp();
    void SwichAutoShoot();
    void ActiveEnergyBurst();

    // Damage, death and respawn
    void Fail();

    // Stage end, windows and advert hooks
    void StageClear();
    void UpdateRecord();
    void Pause();
    void Resume();
    void Continue();
    void Replay();
    void SelectStage();
    void ShowAD();
    void ShowBannerAD();
    void RequestBannerAD();

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;
    std::string describeState() const override;

private:
    // Frame-step parts
    void Sprinting();
    void StopSprinting();
    void StateMachine();
    void LandingCheck();
    void BlockedCheck();
    void Hurting();
    void PlayerDie();
    void Respawn();
    void Hit(float damage);
    void ShowRank();

    engine::ComponentRef<engine::Rigidbody2D> playerBody;
    float stageTimeRecord = 0;
    float stageScoreRecord = 0;
    std::int32_t unlockID = 0;
    float CountDown = 0;
    float ClearCountDown = 0;
    float SprintDistance = 0;
    float StageTime = 0;
    float ClearTime = 0;
    std::string Rank;
    engine::ObjectRef GameManagerObject;
    engine::ComponentRef<engine::Animator> PlayerAnimator;
    float GameStartCountDown = 0;
    bool ShowClearAD = false;
    engine::Vec3 HPBarPositionA{}, HPBarPositionB{}, HPBarLerp{};
    bool isMoveLeft = false;
    bool isMoveRight = false;
    bool StageIsClear = false;
    float HurtTimer = 0;
    float InvincibleTimer = 0;
    // What the HP text shows, so that it is rebuilt only when HP changes (NaN: nothing yet).
    float shownHP = std::numeric_limits<float>::quiet_NaN();
    float shownMAXHP = std::numeric_limits<float>::quiet_NaN();

    // Reference helpers: a missing target is reported once, naming the field, and skipped.
    void show(const engine::ObjectRef& ref, bool on, const char* field, const char* step);
    void setLabel(const engine::ComponentRef<engine::Text>& ref, const std::string& text, const char* field,
                  const char* step);
    void hurtRedFlash(const char* step);
    GameManager* gameManager(const char* step);
    engine::Component* adController(const char* step);
    // True when the banner controller exists and has not made its banner yet.
    bool bannerNotRequested(const char* step);
    void playSound(const engine::SoundRef& sound, float volume, const char* step);
    // A movement sound: nothing when the stage gives none.
    void playMoveSound(const engine::SoundRef& sound, const char* step);
    void setCollidersEnabled(bool on);
    void showBurstCharges();
};

}  // namespace game
