/*
 * Keeps the player's progress, settings and stage records in one object that outlives scene
 * changes, and moves them to and from the save store. awake() settles which object is the live
 * one; Load and Save pair the same fields with the same keys. The levels are what is stored, and
 * GetPlayerStates turns them into usable stats, so it has to run after Load for those to match.
 * The setters change memory only, until Save writes it out.
 */
#include "game/state/game_manager.hpp"

#include <algorithm>
#include <array>

#include "engine/audio/master_volume.hpp"
#include "engine/core/log.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/world.hpp"
#include "engine/store/save_store.hpp"

namespace game {
namespace {

// The stored format: these exact names, in this order. Built once so a save allocates nothing.
struct SaveKeys {
    std::string coins = "PlayerCoins";
    std::string maxHPLV = "PlayerMaxHPLV";
    std::string atkLV = "PlayerATKLV";
    std::string hurtTimeLV = "PlayerHurtTimeLV";
    std::string invincibleTimeLV = "PlayerInvincibleTimeLV";
    std::string speedLV = "PlayerSpeedLV";
    std::string doubleJumpLV = "PlayerDoubleJumpSkillLV";
    std::string backJumpLV = "PlayerBackJumpSkillLV";
    std::string sprintLV = "PlayerSprintSkillLV";
    std::string autoShootLV = "PlayerAutoShootSkillLV";
    std::string energyBurstLV = "PlayerEnergyBurstSkillLV";
    // From here the player keys begin in lower case, unlike those above. Changing a letter would
    // leave the values already stored under the old name unread.
    std::string unlockID = "playerUnlockID";
    std::string playedPage = "playerPlayedPageIndex";
    std::array<std::string, GameManager::kRecordSlots> time, rank, score;
    std::string volume = "GameSetting_GameVolume";
    std::string language = "GameSetting_Language";
    std::string showStoryDialog = "GameSetting_ShowStoryDialog";

    // Numbers the record keys from 0, so the first slot uses "playerStageTimeRecord_0" and its
    // rank and score counterparts.
    SaveKeys() {
        for (int n = 0; n < GameManager::kRecordSlots; ++n) {
            time[n] = "playerStageTimeRecord_" + std::to_string(n);
            rank[n] = "playerStageRankRecord_" + std::to_string(n);
            score[n] = "playerStageScoreRecord_" + std::to_string(n);
        }
    }
};

// The local static is built at the first call, so it does not depend on the order in which globals
// are initialised.
const SaveKeys& keys() {
    static const SaveKeys k;
    return k;
}

// stageRank returns a reference, so its fallback must be an object that outlives the call.
const std::string kNoRank;

// Pins values outside the range to the nearest end: 2147483648 becomes 2147483647.
std::int32_t clampToInt32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// Tells which type a key is stored as, matching the setters used in Save. A new key has to be
// added here as well as in SaveKeys, Load and Save; otherwise it comes back as Absent.
engine::StoreKind saveKeyKind(const std::string& key) {
    const SaveKeys& k = keys();
    using engine::StoreKind;
    // Goes through pointers so that no key string is copied.
    for (const std::string* s : {&k.coins, &k.maxHPLV, &k.atkLV, &k.hurtTimeLV, &k.invincibleTimeLV, &k.speedLV,
                                 &k.doubleJumpLV, &k.backJumpLV, &k.sprintLV, &k.autoShootLV, &k.energyBurstLV,
                                 &k.unlockID, &k.playedPage, &k.language, &k.showStoryDialog}) {
        if (*s == key) return StoreKind::Integer;
    }
    if (key == k.volume) return StoreKind::Float;
    for (int n = 0; n < GameManager::kRecordSlots; ++n) {
        if (key == k.time[n] || key == k.score[n]) return StoreKind::Float;
        if (key == k.rank[n]) return StoreKind::String;
    }
    return StoreKind::Absent;
}

engine::ObjectRef GameManager::instance;

GameManager::GameManager() { fitRecordArrays(); }

// Brings the three arrays to exactly kRecordSlots entries. Existing entries within that length
// keep their values, new ones get defaults and extra ones are cut off, so repeated calls are
// harmless to the records.
void GameManager::fitRecordArrays() {
    stageTimeRecord.resize(kRecordSlots, 0.0f);
    stageScoreRecord.resize(kRecordSlots, 0.0f);
    stageRankRecord.resize(kRecordSlots);
}

void GameManager::awake() {
    // Repeated after the constructor because the arrays are registered fields and may have been
    // given another length since.
    fitRecordArrays();
    engine::GameObject* live = instance.get();
    // The reference can still yield an object already marked destroyed. Counting it as gone lets
    // this one take its place.
    if (live && live->isDestroyed()) live = nullptr;
    if (!live) {
        instance = &gameObject();
        world().dontDestroyOnLoad(&gameObject());
        // findGameManager searches by this name, so the surviving object must carry it whatever it
        // was called in the scene.
        gameObject().setName("GameManager");
        return;
    }
    // A second manager removes its whole game object, and the first keeps its state. The
    // comparison stops the live one from deleting itself if awake() runs on it again.
    if (live != &gameObject()) {
        engine::logDebug("刪除場景" + world().activeSceneName() + "的" + gameObject().name());
        world().destroy(&gameObject());
    }
}

std::string GameManager::describeState() const {
    return "coins=" + std::to_string(PlayerCoins) + " unlock=" + std::to_string(unlockID);
}

// Fills the fields from the store, with a default for each key that is absent: levels and coins
// start at 0, volume at 1. Derived stats and skill flags are not touched here; GetPlayerStates
// works them out.
void GameManager::Load() {
    const engine::SaveStore& s = engine::saveStore();
    const SaveKeys& k = keys();
    fitRecordArrays();
    PlayerCoins = s.getInt(k.coins, 0);
    PlayerMaxHPLV = s.getInt(k.maxHPLV, 0);
    PlayerATKLV = s.getInt(k.atkLV, 0);
    PlayerHurtTimeLV = s.getInt(k.hurtTimeLV, 0);
    PlayerInvincibleTimeLV = s.getInt(k.invincibleTimeLV, 0);
    PlayerSpeedLV = s.getInt(k.speedLV, 0);
    PlayerDoubleJumpSkillLV = s.getInt(k.doubleJumpLV, 0);
    PlayerBackJumpSkillLV = s.getInt(k.backJumpLV, 0);
    PlayerSprintSkillLV = s.getInt(k.sprintLV, 0);
    PlayerAutoShootSkillLV = s.getInt(k.autoShootLV, 0);
    PlayerEnergyBurstSkillLV = s.getInt(k.energyBurstLV, 0);
    // A new player's starting values come from members, not from a literal 0 as with the levels.
    unlockID = s.getInt(k.unlockID, newUserUnlockID);
    PlayedPageIndex = s.getInt(k.playedPage, newUserPlayedPageIndex);
    for (int n = 0; n < kRecordSlots; ++n) {
        stageTimeRecord[n] = s.getFloat(k.time[n], 0.0f);
        stageRankRecord[n] = s.getString(k.rank[n], kNoRank);
        stageScoreRecord[n] = s.getFloat(k.score[n], 0.0f);
    }
    GameVolume = s.getFloat(k.volume, 1.0f);
    // Applied at once, so the loaded volume is heard without a visit to the slider.
    engine::setMasterVolume(GameVolume);
    Language = s.getInt(k.language, 99);
    ShowStoryDialog = s.getInt(k.showStoryDialog, 1);
}

// Writes each key that Load reads. The stats and skill flags are left out because they follow from
// the levels.
void GameManager::Save() {
    engine::SaveStore& s = engine::saveStore();
    const SaveKeys& k = keys();
    // The loop below indexes up to kRecordSlots, so the lengths must be right first.
    fitRecordArrays();
    s.setInt(k.coins, PlayerCoins);
    s.setInt(k.maxHPLV, PlayerMaxHPLV);
    s.setInt(k.atkLV, PlayerATKLV);
    s.setInt(k.hurtTimeLV, PlayerHurtTimeLV);
    s.setInt(k.invincibleTimeLV, PlayerInvincibleTimeLV);
    s.setInt(k.speedLV, PlayerSpeedLV);
    s.setInt(k.doubleJumpLV, PlayerDoubleJumpSkillLV);
    s.setInt(k.backJumpLV, PlayerBackJumpSkillLV);
    s.setInt(k.sprintLV, PlayerSprintSkillLV);
    s.setInt(k.autoShootLV, PlayerAutoShootSkillLV);
    s.setInt(k.energyBurstLV, PlayerEnergyBurstSkillLV);
    s.setInt(k.unlockID, unlockID);
    s.setInt(k.playedPage, PlayedPageIndex);
    for (int n = 0; n < kRecordSlots; ++n) {
        s.setFloat(k.time[n], stageTimeRecord[n]);
        s.setString(k.rank[n], stageRankRecord[n]);
        s.setFloat(k.score[n], stageScoreRecord[n]);
    }
    s.setFloat(k.volume, GameVolume);
    s.setInt(k.language, Language);
    s.setInt(k.showStoryDialog, ShowStoryDialog);
    // Comes last so that the flush covers all the values set above.
    s.flush();
}

// Clears the entire store, settings and records included. Calling Save before the next Load would
// write the old values back from memory.
void GameManager::Reset() {
    // The fields in memory stay as they are until the next Load.
    engine::saveStore().deleteAll();
    // Without a world there is no scene to switch, and only the store is cleared.
    if (hasWorld()) world().loadScene("LogoPage");
}

void GameManager::GetPlayerStates() {
    // 64-bit, then bounded: a huge stored level must not overflow the integer formula.
    PlayerMaxHP = static_cast<float>(clampToInt32(100 + 20 * static_cast<std::int64_t>(PlayerMaxHPLV)));
    PlayerATK = 1.0f + 0.1f * static_cast<float>(PlayerATKLV);
    // The one stat that shrinks with its level: 0.5 at level 0, 0.3 at level 5.
    PlayerHurtTime = 0.5f - 0.04f * static_cast<float>(PlayerHurtTimeLV);
    PlayerInvincibleTime = 1.0f + 0.1f * static_cast<float>(PlayerInvincibleTimeLV);
    PlayerSpeed = 10.0f + 0.2f * static_cast<float>(PlayerSpeedLV);
    // Flags are only ever raised: a skill once owned stays owned for the life of the object.
    if (PlayerDoubleJumpSkillLV >= 1) PlayerDoubleJumpSkill = true;
    if (PlayerBackJumpSkillLV >= 1) PlayerBackJumpSkill = true;
    if (PlayerSprintSkillLV >= 1) PlayerSprintSkill = true;
    if (PlayerAutoShootSkillLV >= 1) PlayerAutoShootSkill = true;
    if (PlayerEnergyBurstSkillLV >= 1) PlayerEnergyBurstSkill = true;
}

void GameManager::GiveMeTheMoney() { addCoins(10000); }

// Adds to the coins and stops at the int32 limits: 2147483000 plus 10000 ends at 2147483647. A
// negative amount takes coins away.
void GameManager::addCoins(std::int64_t amount) {
    // Bounding the amount first keeps the sum itself inside 64 bits.
    constexpr std::int64_t kLimit = std::int64_t{1} << 40;
    PlayerCoins = clampToInt32(static_cast<std::int64_t>(PlayerCoins) + std::clamp(amount, -kLimit, kLimit));
}

// Takes the volume from the slider in the scene and applies it. Any failed lookup reports a fault
// and leaves GameVolume as it was. The new value is not stored until Save runs.
void GameManager::ChangeGameVolume() {
    // Needed before anything else, since both the search and the fault message use the world.
    if (!hasWorld()) return;
    auto fault = [this](const std::string& what) {
        engine::logFaultOnce("scene \"" + world().activeSceneName() + "\", object \"" + gameObject().path() +
                             "\", GameManager.ChangeGameVolume: " + what);
    };
    engine::GameObject* go = world().find("GameVolumeSlider");
    if (!go) return fault("no active object named \"GameVolumeSlider\"");
    // Read through the registry: the slider is a widget type this code does not depend on.
    engine::Component* slider = go->getComponentByTypeName("Slider");
    if (!slider) return fault("\"GameVolumeSlider\" has no Slider");
    const engine::FieldInfo* value = slider->type().field("value");
    // Matching the ops table shows that the field really is a float; the untyped pointer read
    // below relies on it.
    if (!value || value->ops != &engine::FieldTraits<float>::ops) return fault("the Slider has no float field \"value\"");
    GameVolume = *static_cast<const float*>(value->get(slider));
    engine::setMasterVolume(GameVolume);
}

// A const getter cannot refit the arrays, so it checks the real length as well as the slot range
// and falls back to 0.
float GameManager::stageTime(int stage) const {
    return isRecordSlot(stage) && static_cast<std::size_t>(stage) < stageTimeRecord.size() ? stageTimeRecord[stage] : 0.0f;
}

float GameManager::stageScore(int stage) const {
    return isRecordSlot(stage) && static_cast<std::size_t>(stage) < stageScoreRecord.size() ? stageScoreRecord[stage]
                                                                                           : 0.0f;
}

// The result refers into the array itself, so copy it if it must outlast a later change to the
// records.
const std::string& GameManager::stageRank(int stage) const {
    return isRecordSlot(stage) && static_cast<std::size_t>(stage) < stageRankRecord.size() ? stageRankRecord[stage]
                                                                                          : kNoRank;
}

// Ignores a stage outside the slots and overwrites without comparing, so deciding whether a time
// beats the old one is up to the caller.
void GameManager::setStageTime(int stage, float seconds) {
    if (!isRecordSlot(stage)) return;
    fitRecordArrays();
    stageTimeRecord[stage] = seconds;
}

// Score and rank are set together so that a slot's rank belongs to its score.
void GameManager::setStageScore(int stage, float score, const std::string& rank) {
    if (!isRecordSlot(stage)) return;
    fitRecordArrays();
    stageScoreRecord[stage] = score;
    stageRankRecord[stage] = rank;
}

// Finds the manager by name for another component. Null comes back silently without a world, since
// the message needs one, and with a logged fault when the object or its component is missing, so
// callers must test the result.
GameManager* findGameManager(const engine::Component& asker) {
    if (!asker.hasWorld()) return nullptr;
    engine::GameObject* go = asker.world().find("GameManager");
    GameManager* gm = go ? go->getComponent<GameManager>() : nullptr;
    if (!gm) {
        engine::logFaultOnce("scene \"" + asker.world().activeSceneName() + "\", object \"" + asker.gameObject().path() +
                             "\", " + asker.type().name + ": no active object named \"GameManager\" with a GameManager");
    }
    return gm;
}

namespace {
// Ties members to text names, with op doing so for methods. Being registered does not mean being
// saved: currentStage, currentDeathTimes, ADCounter and VideoRewardLevel are listed here but have
// no key in Save.
const auto reg = engine::registerComponent<GameManager>("GameManager")
                     .field<&GameManager::ADCounter>("ADCounter")
                     .field<&GameManager::VideoRewardLevel>("VideoRewardLevel")
                     .field<&GameManager::PlayerCoins>("PlayerCoins")
                     .field<&GameManager::PlayerMaxHPLV>("PlayerMaxHPLV")
                     .field<&GameManager::PlayerATKLV>("PlayerATKLV")
                     .field<&GameManager::PlayerHurtTimeLV>("PlayerHurtTimeLV")
                     .field<&GameManager::PlayerInvincibleTimeLV>("PlayerInvincibleTimeLV")
                     .field<&GameManager::PlayerSpeedLV>("PlayerSpeedLV")
                     .field<&GameManager::PlayerMaxHP>("PlayerMaxHP")
                     .field<&GameManager::PlayerATK>("PlayerATK")
                     .field<&GameManager::PlayerHurtTime>("PlayerHurtTime")
                     .field<&GameManager::PlayerInvincibleTime>("PlayerInvincibleTime")
                     .field<&GameManager::PlayerSpeed>("PlayerSpeed")
                     .field<&GameManager::PlayerDoubleJumpSkillLV>("PlayerDoubleJumpSkillLV")
                     .field<&GameManager::PlayerBackJumpSkillLV>("PlayerBackJumpSkillLV")
                     .field<&GameManager::PlayerSprintSkillLV>("PlayerSprintSkillLV")
                     .field<&GameManager::PlayerAutoShootSkillLV>("PlayerAutoShootSkillLV")
                     .field<&GameManager::PlayerEnergyBurstSkillLV>("PlayerEnergyBurstSkillLV")
                     .field<&GameManager::PlayerDoubleJumpSkill>("PlayerDoubleJumpSkill")
                     .field<&GameManager::PlayerBackJumpSkill>("PlayerBackJumpSkill")
                     .field<&GameManager::PlayerSprintSkill>("PlayerSprintSkill")
                     .field<&GameManager::PlayerAutoShootSkill>("PlayerAutoShootSkill")
                     .field<&GameManager::PlayerEnergyBurstSkill>("PlayerEnergyBurstSkill")
                     .field<&GameManager::Language>("Language")
                     .field<&GameManager::ShowStoryDialog>("ShowStoryDialog")
                     .field<&GameManager::currentStage>("currentStage")
                     .field<&GameManager::unlockID>("unlockID")
                     .field<&GameManager::PlayedPageIndex>("PlayedPageIndex")
                     .field<&GameManager::stageTimeRecord>("stageTimeRecord")
                     .field<&GameManager::stageScoreRecord>("stageScoreRecord")
                     .field<&GameManager::stageRankRecord>("stageRankRecord")
                     .field<&GameManager::currentDeathTimes>("currentDeathTimes")
                     .field<&GameManager::GameVolume>("GameVolume")
                     .op<&GameManager::Load>("Load")
                     .op<&GameManager::Save>("Save")
                     .op<&GameManager::Reset>("Reset")
                     .op<&GameManager::GetPlayerStates>("GetPlayerStates")
                     .op<&GameManager::GiveMeTheMoney>("GiveMeTheMoney")
                     .op<&GameManager::ChangeGameVolume>("ChangeGameVolume");
}  // namespace

}  // namespace game
