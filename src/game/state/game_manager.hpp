#pragma once
// The one game-state object of the whole run: coins, upgrade levels and the statistics derived
// from them, unlock progress, the best record of every stage, the settings, and counters that
// live only while the application runs. Other components find it through the object name
// "GameManager" and use its public fields directly.
//
// When created it makes itself the single instance and survives every scene load; a later
// GameManager brought by a scene removes its own object. Load and Save mirror the persistent
// fields into the save store (engine::saveStore()).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/store/save_file.hpp"

namespace game {

class GameManager : public engine::Component {
public:
    // Record slot n belongs to stage n; slot 0 is never written by a stage.
    static constexpr int kRecordSlots = 31;

    GameManager();

    std::int32_t ADCounter = 0;
    std::int32_t VideoRewardLevel = 0;
    std::int32_t PlayerCoins = 0;
    std::int32_t PlayerMaxHPLV = 0;
    std::int32_t PlayerATKLV = 0;
    std::int32_t PlayerHurtTimeLV = 0;
    std::int32_t PlayerInvincibleTimeLV = 0;
    std::int32_t PlayerSpeedLV = 0;
    float PlayerMaxHP = 0;
    float PlayerATK = 0;
    float PlayerHurtTime = 0;        // seconds
    float PlayerInvincibleTime = 0;  // seconds
    float PlayerSpeed = 0;           // world units per second
    std::int32_t PlayerDoubleJumpSkillLV = 0;
    std::int32_t PlayerBackJumpSkillLV = 0;
    std::int32_t PlayerSprintSkillLV = 0;
    std::int32_t PlayerAutoShootSkillLV = 0;
    std::int32_t PlayerEnergyBurstSkillLV = 0;  // also the energy-burst charges of a stage
    bool PlayerDoubleJumpSkill = false;
    bool PlayerBackJumpSkill = false;
    bool PlayerSprintSkill = false;
    bool PlayerAutoShootSkill = false;
    bool PlayerEnergyBurstSkill = false;
    std::int32_t Language = 0;         // 0 English, 1 Chinese, 99 not chosen yet
    std::int32_t ShowStoryDialog = 0;  // 1 shown, 0 skipped
    std::string currentStage;
    std::int32_t unlockID = 0;         // stage k may be entered when unlockID >= k
    std::int32_t PlayedPageIndex = 0;  // stage-select page of the stage last entered
    // Always kRecordSlots long; 0 / "" mean no record. Prefer the accessors below, which
    // ignore slot numbers outside 0..30.
    std::vector<float> stageTimeRecord;
    std::vector<float> stageScoreRecord;
    std::vector<std::string> stageRankRecord;
    std::int32_t currentDeathTimes = 0;
    float GameVolume = 0;  // 0 to 1

    void awake() override;
    std::string describeState() const override;

    void Load();
    void Save();
    void Reset();
    void GetPlayerStates();
    void GiveMeTheMoney();
    void ChangeGameVolume();

    // Coins change through here so they never pass the 32-bit limits (adding saturates).
    void addCoins(std::int64_t amount);

    static bool isRecordSlot(int stage) { return stage >= 0 && stage < kRecordSlots; }
    // Slots outside 0..30 read as "no record".
    float stageTime(int stage) const;
    float stageScore(int stage) const;
    const std::string& stageRank(int stage) const;
    // Slots outside 0..30 are ignored.
    void setStageTime(int stage, float seconds);
    void setStageScore(int stage, float score, const std::string& rank);

private:
    // A scene may give the record arrays any length; everything else relies on 31 slots.
    void fitRecordArrays();

    static engine::ObjectRef instance;  // the object of the live GameManager
    std::int32_t newUserUnlockID = 1;
    std::int32_t newUserPlayedPageIndex = 0;
};

// The game state on the object named "GameManager", or null after logging, once, a fault of
// the scene that names `asker` (its scene, object and component type).
GameManager* findGameManager(const engine::Component& asker);

// The store type under which Load reads `key`, or Absent for a key the game state never reads
// (save states written by tools are checked against it).
engine::StoreKind saveKeyKind(const std::string& key);

}  // namespace game
